/*
 * Pins down the conventions of rotations, curves and number formatting with worked values.
 * Rotations and angles are compared within a tolerance, curves as nearly equal floats and texts
 * exactly.
 */
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "support/Near.h"

namespace Corvane::Engine {
using Testing::Near;

TEST(Rotation, TurnsLeftHandedAboutZThenXThenY)
{
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up));
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * Axis::Right, Axis::Right));  // Right, up, forward, right.
    // Looking right is the same quarter turn as in the first check, and it carries the right axis
    // to the back.
    EXPECT_TRUE(Near(LookRotation(Axis::Right) * Axis::Right, -Axis::Forward));
}

TEST(Rotation, ReadsBackAsAnglesOfOneTurn)
{
    // Angles read back from 0 up to 360, so -10 becomes 350. At a pitch of 90 yaw and roll turn
    // about the same line and only their difference survives: 50 - 20 = 30, given as yaw with no
    // roll.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -90, 0}, {350, 270, 0}},
        {{90, 50, 20}, {90, 30, 0}},
        {{0, 359.999f, 0}, {0, -0.001f, 0}}};  // A hair short of a turn is no turn, not 359.999.
    for (const auto& [given, read] : cases)
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read, 0.01f));
}

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds)
{
    // The slope is (6 - 2) / (3 - 1) = 2, so half a unit past the start gives 2 + 1 = 3.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(-5), 2);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(9), 6);
}

TEST(NumberText, RoundsWhatTheNumberShows)
{
    using namespace NumberText;
    // The float nearest 1.005 lies a little below it, yet it rounds up as its short decimal form
    // would. A negative that rounds to zero loses its sign. RoundTrip gives 2/3 seven digits but
    // 1/3 nine, and turns 1e7 into an exponent while the larger 16777216 stays plain, so size
    // alone does not pick the notation.
    const std::pair<std::string, std::string_view> cases[] = {{Padded(7, 2), "07"},
                                                              {Padded(-7, 2), "-07"},
                                                              {Fixed(1.005f, 2), "1.01"},
                                                              {Fixed(-0.0001f, 3), "0.000"},
                                                              {Fixed(2.5f, 0), "3"},
                                                              {General(25.0f), "25"},
                                                              {RoundTrip(1.0f / 3), "0.333333343"},
                                                              {RoundTrip(2.0f / 3), "0.6666667"},
                                                              {RoundTrip(1e7f), "1E+07"},
                                                              {RoundTrip(0.0001f), "0.0001"},
                                                              {RoundTrip(1e-5f), "1E-05"},
                                                              {RoundTrip(16777216.0f), "16777216"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

}  // namespace Corvane::Engine
