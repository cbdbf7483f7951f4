/*
 * Plays way paths in a loaded level and checks where their targets stand and how they are turned
 * after a number of steps. LoadPath also builds the level and starts play, and the path starts by
 * itself, so tests count their frames from there. Sampling a road and the Catmull-Rom functions
 * are checked without running any frames.
 */
#include "level/paths/PathEvaluators.h"
#include "level/paths/WayPath.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// A platform and a marker without a body, on a path from A by B to C: 1 s to B, half a second there, 2 s to C.
void LoadPath(TestLevel& level, std::string_view options, std::string_view points = R"("A", "B", "C")")
{
    // The options are pasted in front of "autoStart", so a non-empty text must end with a comma.
    // Doubled braces are literal ones for fmt.
    level.Load(fmt::format(R"(
        {{"name": "A", "behaviours": {{"Item": {{"wayPoint": {{"moveSpeed": 4}}}}}}}},
        {{"name": "B", "position": [4, 0, 0], "behaviours": {{"Item": {{"wayPoint": {{"moveType": "Duration", "moveDuration": 2, "stayTime": 0.5}}}}}}}},
        {{"name": "C", "position": [4, 0, 3], "rotation": [0, 90, 0], "behaviours": {{"Item": {{"wayPoint": {{}}}}}}}},
        {{"name": "Platform", "position": [0, 2, 0], "behaviours": {{"Item": {{"physicsObject": {{"colliderType": "Box", "physicsBodyType": "Kinematic"}}}}}}}},
        {{"name": "Marker", "behaviours": {{"Item": {{}}}}}},
        {{"name": "Path", "behaviours": {{"Item": {{"wayPath": {{{} "autoStart": true, "wayPointsItem": [{}], "targets": ["Platform", "Marker"]}}}}}}}})",
                           options, points));
    level.Build();
    level.Play();
}

TEST(WayPath, MovesBodiesOnTime)
{
    // A second has 100 steps. After 250 steps, 1 s went on reaching B and 0.5 s on waiting there,
    // so half of the 2 s to C is done and z = 1.5. The whole way takes 3.5 s, so at 400 steps a
    // loop is 0.5 s into its second round, and a closed path is halfway from C back to A.
    const struct {
        const char* options;
        int steps;
        Vector3 expected;
    } cases[] = {
        {"", 50, {2, 0, 0}},
        {"", 140, {4, 0, 0}},
        {"", 250, {4, 0, 1.5f}},
        {"", 600, {4, 0, 3}},
        {R"("loop": true,)", 400, {2, 0, 0}},
        {R"("closedPath": true,)", 400, {2, 0, 1.5f}},
        {R"("relativePosition": true,)", 250, {4, 2, 1.5f}},
        // Halfway along a Catmull-Rom segment: (9 (p1 + p2) - p0 - p3) / 16.
        {R"("useCurve": true,)", 50, {2, 0, -3.0f / 16}},
    };
    for (const auto& each : cases) {
        TestLevel level;
        LoadPath(level, each.options);
        level.RunFrames(each.steps);
        // A body is a step behind its path, and each segment may take one step more than its time.
        EXPECT_TRUE(Near(level.PositionOf("Platform"), each.expected, 0.16f)) << each.options << each.steps;
        EXPECT_THAT(level.log.errors, IsEmpty());
    }
}

TEST(WayPath, TurnsItsTargetsAsThePointsStandOrAlongThePath)
{
    // After 250 steps the targets are halfway from B, heading 0, to C, heading 90, which gives 45.
    // The path itself runs along z there, so aligning to it gives 0.
    const std::pair<const char*, float> cases[] = {{"", 45}, {R"("alignTangent": true,)", 0}};
    for (const auto& [options, heading] : cases) {
        TestLevel level;
        LoadPath(level, options);
        level.RunFrames(250);
        for (const char* target : {"Platform", "Marker"})
            EXPECT_LT(Angle(level.Object(target).transform.Rotation(), AngleAxis(heading, Axis::Up)), 2) << target;
    }
}

TEST(WayPath, RunsOnlyDuringPlayAndStartsOnlyWhenIdle)
{
    TestLevel level;
    LoadPath(level, "");
    WayPath& path = *level.ItemOf("Path").wayPath;
    level.RunFrames(25);
    level.above.isPlaying = false;
    // The first 25 steps cover 0.25 s * 4 m/s = 1 m. These 25 must add nothing, as play is off.
    level.RunFrames(25);
    EXPECT_TRUE(Near(level.PositionOf("Marker"), {1, 0, 0}));

    // A pause is not an end: the move is still under way, so a new start is refused with a log
    // line.
    path.StartMove();
    EXPECT_THAT(level.log.errors, ElementsAre("Not move end..."));
    path.Stop();
    EXPECT_TRUE(Near(level.PositionOf("Marker"), {0, 0, 0}));
}

TEST(WayPath, EndsAtOnceWithFewerThanTwoPoints)
{
    for (const char* points : {"", R"("B")"}) {
        TestLevel level;
        LoadPath(level, R"("loop": true, "closedPath": true,)", points);
        level.RunFrames(1);
        // No error here means that the path has already ended, even though looping was asked for.
        level.ItemOf("Path").wayPath->StartMove();
        EXPECT_THAT(level.log.errors, IsEmpty());
        EXPECT_THROW(level.ItemOf("Path").wayPath->Evaluate(std::array{0.0f, 1.0f}), DataError);
    }
}

TEST(WayPath, SamplesForARoadSnapToTheEndsOnlyOverTheWholePath)
{
    TestLevel level;
    level.Load(R"({"name": "Road", "behaviours": {"Item": {"wayPath": {"useLocalTransform": true,
        "localTransforms": [[[0, 0, 0], [0, 30, 0], [1, 1, 1]], [[6, 0, 0], [0, 60, 0], [1, 3, 2]]]}}}})");
    WayPath& path = *level.ItemOf("Road").wayPath;

    const PathSamples whole = path.Evaluate(std::array{0.0f, 0.5f, 1.0f});
    EXPECT_TRUE(Near(whole.positions[1], {3, 0, 0}));
    EXPECT_THAT(whole.scales, ElementsAre(1, 2, 3));
    EXPECT_FLOAT_EQ(whole.length, 6);
    // The end samples take the authored headings 30 and 60, while the middle one follows the path
    // along x, which is 90.
    for (int i = 0; const float heading : {30, 90, 60})
        EXPECT_NEAR(ToEuler(whole.rotations[i++]).y, heading, 0.01f);

    // The samples stop at 0.6, so even the one at 0 follows the path instead of the authored 30,
    // and no length is reported.
    const PathSamples part = path.Evaluate(std::array{0.0f, 0.6f});
    EXPECT_EQ(part.length, 0);
    EXPECT_NEAR(ToEuler(part.rotations[0]).y, 90, 0.01f);
}

TEST(PathEvaluators, TakeTheirNeighboursRoundAClosedPathAndRepeatTheEndsOfAnOpenOne)
{
    const float values[] = {0, 16, 48, 160};
    const struct {
        int index;
        float open, closed;
    } halfway[] = {{0, 6, -4}, {1, 26, 26}, {2, 106, 116}, {3, 0, 86}, {4, 0, 0}, {-1, 0, 0}};
    // For index 0 the open path repeats its first value: (9 * (0 + 16) - 0 - 48) / 16 = 6. The
    // closed one takes the last value as neighbour: (144 - 160 - 48) / 16 = -4. An index without a
    // segment gives 0.
    for (const auto& each : halfway) {
        EXPECT_NEAR(GetCatmullRomOpenedFloat(values, each.index, 0.5f), each.open, 1e-3f) << each.index;
        EXPECT_NEAR(GetCatmullRomClosedFloat(values, each.index, 0.5f), each.closed, 1e-3f) << each.index;
    }
    // Two values are joined by a straight line: a quarter of the way from 16 back to 0 is 12,
    // where the spline would give 13.5.
    EXPECT_EQ(GetCatmullRomClosedFloat(std::span(values, 2), 1, 0.25f), 12);
    // A single value has no segment, so the result is 0 and not the value 16.
    EXPECT_EQ(GetCatmullRomOpenedFloat(std::span(values + 1, 1), 0, 0.5f), 0);
}

}  // namespace
}  // namespace Corvane::Tumbra2
