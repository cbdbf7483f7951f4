/*
 * Lets jointed rigid bodies move in the physics simulation and judges the joints mainly by where
 * the bodies end up. An object description is loaded and built, Play starts a life, and RunFrames
 * gives the bodies time to swing and settle before their position or angle is read. All but the
 * turnstile test play two lives with a reset between them, so a joint that is not restored from
 * the starting pose fails in the second.
 */
#include "level/components/Joint.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::IsEmpty;

/// A rigid box with a joint. `place` is the rest of its object.
std::string Jointed(std::string_view name, std::string_view place, std::string_view joint)
{
    // `place` needs a comma at its end when it is not empty, because "behaviours" follows it
    // directly, while `joint` must not end in one. Doubled braces come out of the format as single
    // ones. The angular drag damps the swing so that bodies come to rest.
    return fmt::format(R"({{"name": "{}", {} "behaviours": {{"Item": {{"joint": {{{}}}, "physicsObject": {{
        "colliderType": "Box", "physicsBodyType": "Rigid", "collisionLayer": "RigidBody",
        "rigidBodyParameters": {{"angularDrag": 2}}}}}}}}}})",
                       name, place, joint);
}

// Measuring from 0 brings the angle into the range around zero, so an Euler angle of 355 reads as
// -5. Axis 0 is x and 1 is y.
float LocalAngle(const char* name, int axis)
{
    return DeltaAngle(0, ToEuler(TestLevel::Object(name).transform.LocalRotation())[axis]);
}

TEST(Joint, AFixedOneHoldsItsBodiesAsTheyWerePlacedInEveryLife)
{
    TestLevel level;
    // Post and sign are turned differently and the joint has an orientation of its own. None of
    // this may pull the sign out of its placed pose.
    level.Load(R"({"name": "Post", "position": [3, 0, 0], "rotation": [10, 70, 0], "behaviours": {"Item": {
                      "physicsObject": {"colliderType": "Box", "physicsBodyType": "Kinematic"}}}},)" +
               Jointed("Sign", R"("position": [1, 1, 0], "rotation": [0, 20, 30],)",
                       R"("jointType": "Fixed", "physicsObjectBItem": "Post", "OrientationLocal": [0, 45, 0])"));
    level.Build();
    for (int life = 0; life < 2; ++life) {
        level.Play();
        level.RunFrames(100);
        EXPECT_TRUE(Near(level.PositionOf("Sign"), {1, 1, 0}, 0.05f));
        EXPECT_LT(Angle(level.Object("Sign").transform.Rotation(), FromEuler({0, 20, 30})), 2);

        // Without the joint the sign falls from y = 1 to below 0, which shows that the joint was
        // what held it. The reset then has to make it anew.
        level.ItemOf("Sign").joint->DestroyEntity();
        level.RunFrames(50);
        EXPECT_LT(level.PositionOf("Sign").y, 0);
        level.Reset(false);
    }
}

TEST(Joint, ASeesawThatFacesBackwardIsTurnedAboutAndTipsWithinItsLimits)
{
    const struct {
        float heading, turnedHeading, tilt;
    } cases[] = {{175, 355, 5}, {160, 160, -5}};
    for (const auto& each : cases) {
        TestLevel level;
        level.Load(fmt::format(R"({{"name": "Frame", "rotation": [0, {}, 0], "children": [{}]}})", each.heading,
                               Jointed("Board", R"("rotation": [-5, 0, 0], "scale": [1, 0.1, 4],)",
                                       R"("springJointMethod": "SeesawBoard", "jointType": "LimitedHinge",
                "AxisLocal": [1, 0, 0], "PerpendicularAxisLocal": [0, 1, 0], "MinAngle": -20, "MaxAngle": 20)")));
        level.Build();
        EXPECT_NEAR(ToEuler(level.Object("Frame").transform.Rotation()).y, each.turnedHeading, 0.01f);

        for (int life = 0; life < 2; ++life) {
            EXPECT_NEAR(LocalAngle("Board", 0), each.tilt, 0.01f);
            level.Play();
            level.BodyOf("Board").SetVelocity({}, {3, 0, 0});
            level.RunFrames(100);
            // The limit of 20 counts from the placed tilt, so the board stops near 25 in the first
            // case and near 15 in the second.
            EXPECT_NEAR(LocalAngle("Board", 0), each.tilt + 20, 2);
            EXPECT_TRUE(Near(level.PositionOf("Board"), {}, 0.02f));
            level.Reset(false);
        }
    }
}

TEST(Joint, ATurnstileSwingsBackToTheHeadingThatItWasPlacedWith)
{
    TestLevel level;
    // The target angle of 170 is not where the gate ends up: it comes back to its placed heading
    // of 40.
    level.Load(Jointed("Gate", R"("rotation": [0, 40, 0],)", R"("springJointMethod": "Turnstile", "jointType": "Hinge",
        "AxisLocal": [0, 1, 0], "enableAngularSpring": true, "springTargetAngle": 170)"));
    level.Build();
    level.Play();
    level.BodyOf("Gate").SetVelocity({}, {0, 4, 0});
    level.RunFrames(10);
    // The push has to carry the gate clearly away from 40 first, or the return below would prove
    // nothing.
    EXPECT_GT(LocalAngle("Gate", 1), 48);
    level.RunFrames(1500);
    EXPECT_NEAR(LocalAngle("Gate", 1), 40, 3);
}

TEST(Joint, TheLocalFlipSwapsItsConstraintsAsTheAngleCrossesOver)
{
    TestLevel level;
    // It turns freely about x while it leans forward, and is held once it leans back.
    level.Load(Jointed("Flap", R"("rotation": [30, 0, 0],)",
                       R"("jointType": "Custom", "AxisLocal": [1, 0, 0], "PerpendicularAxisLocal": [0, 1, 0],
        "enableLocalFlip": true, "flipInAxis": [true, false, false],
        "constraints": [{"constrainedAxes": [true, true, true]}],
        "flipConstraints": [{"constrainedAxes": [true, true, true]}, {"type": "Angular", "constrainedAxes": [true, false, false], "minMax": [-40, 40]}])"));
    level.Build();
    for (int life = 0; life < 2; ++life) {
        level.Play();
        level.RunFrames(10);
        EXPECT_FALSE(level.ItemOf("Flap").joint->data.isFliped);

        // The spin carries the flap from 30 down through 0, where the second set of constraints
        // takes over.
        level.BodyOf("Flap").SetVelocity({}, {-3, 0, 0});
        level.RunFrames(150);
        EXPECT_TRUE(level.ItemOf("Flap").joint->data.isFliped);
        // The angular limits count from the placed angle: 30 - 40 gives -10, where the flap is
        // held.
        EXPECT_NEAR(LocalAngle("Flap", 0), -10, 3);

        level.ItemOf("Flap").joint->DestroyEntity();
        level.Reset(false);
    }
    // One flip in each life. A flip state that outlived the reset would leave the count at 1.
    EXPECT_EQ(std::ranges::count(level.log.lines, "Set Flip Constrains"), 2);
    EXPECT_THAT(level.log.errors, IsEmpty());
}

}  // namespace
}  // namespace Corvane::Tumbra2
