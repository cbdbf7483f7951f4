/*
 * Runs small JSON scenes through simulated frames and checks the state of their behaviours,
 * without reading a pixel. Each test loads a scene into a RenderStage, moves or commands its
 * objects, advances time with RunFrames where time matters, and then reads particles, detail flags
 * or rays. The expected numbers take a frame of default length as a hundredth of a second.
 */
#include "Studio.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/visibility/DistanceBandGroup.h"

namespace Corvane::Engine {
namespace {

using ::testing::ElementsAre;

TEST(Particles, EmitByBurstRateAndDistanceWithinTheLimit)
{
    // The lifetime of 5 s outlasts the run. Half density after a delay of 0.6 gives 50 * 0.5 * 0.4
    // = 10, prewarming adds a full lifetime's worth, 10 * 5 = 50, and looping bursts at 0, 0.4 and
    // 0.8 make 30.
    const std::pair<std::string_view, int> afterASecond[] = {
        {R"("rate": 50)", 50},
        {R"("rate": 50, "density": 0.5, "delay": 0.6)", 10},
        {R"("rate": 50, "maxParticles": 7)", 7},
        {R"("rate": 10, "prewarm": true)", 50},
        {R"("rateOverDistance": 3)", 30},
        {R"("bursts": [[0, 10]], "duration": 0.4)", 30},
        {R"("bursts": [[0, 10]], "duration": 0.4, "loop": false)", 10},
        {R"("rate": 50, "playOnEnable": false)", 0}};
    for (const auto& [fields, count] : afterASecond) {
        RenderStage test;
        test.Load(fmt::format(R"({{"name": "A", "behaviours": {{"ParticleSystem": {{"lifetime": 5, {}}}}}}})", fields));
        for (int frame = 0; frame < 100; ++frame) {
            // Steps of 0.1 m add up to 9.9 m, which at 3 particles a metre is about 30.
            test.Object("A").transform.SetPosition({frame * 0.1f, 0, 0});
            test.RunFrames(1);
        }
        EXPECT_NEAR(test.Object("A").Get<ParticleSystem>().Particles().size(), count, 2) << fields;
    }
}

TEST(Particles, FallPauseAndStopWithTheirParent)
{
    RenderStage test;
    test.Load(R"({"name": "Effect", "position": [0, 10, 0], "behaviours": {"ParticleSystem": {}}, "children": [
        {"name": "Sparks", "behaviours": {"ParticleSystem": {"bursts": [[0, 1]], "gravity": 1, "lifetime": 2}}}]})");
    ParticleSystem& effect = test.Object("Effect").Get<ParticleSystem>();
    const ParticleSystem& sparks = test.Object("Sparks").Get<ParticleSystem>();
    test.RunFrames(50);
    // Five paused seconds would outlast the spark's 2 s lifetime if the pause did not reach the
    // child.
    effect.Pause();
    test.RunFrames(500);
    effect.Play();
    effect.Stop();
    // Stop ends emission but leaves the spark flying. 50 + 51 unpaused frames make it about 1 s
    // old, so it has fallen 9.81 / 2 = 4.9 m.
    test.RunFrames(51);
    ASSERT_EQ(sparks.Particles().size(), 1u);
    EXPECT_NEAR(sparks.Particles()[0].position.y, 10 - 9.81f / 2, 0.1f);
    // After 202 unpaused frames the spark is past its 2 s.
    test.RunFrames(101);
    EXPECT_FALSE(sparks.IsPlaying());

    effect.Play();
    test.RunFrames(1);
    EXPECT_EQ(sparks.Particles().size(), 1u);
    effect.StopAndClear();
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST(Distance, BandsAndLevelsOfDetailFollowTheCamera)
{
    RenderStage test;
    test.Load(R"({"name": "Camera", "behaviours": {"SceneCamera": {}}},
        {"position": [0, 0, 5], "children": [{"name": "Fine", "behaviours": {"MeshRenderer": {}}},
                                             {"name": "Coarse", "behaviours": {"MeshRenderer": {}}}],
         "behaviours": {"LodGroup": {"levels": [[10, ["Fine"]], [20, ["Coarse"]]]}}})");
    using State = DistanceBandGroup::State;
    // Declared before the group, whose callback refers to it, so it is destroyed after the group.
    std::vector<State> changes;
    DistanceBandGroup group(SceneCamera::Main(), {10, 20}, [&](const State& state) { changes.push_back(state); });
    group.Add({{0, 0, 5}, 1});

    // The objects stand at z = 5, so the camera is 5, 15 and 25 away: below 10, between 10 and 20,
    // and beyond both limits.
    const std::tuple<float, bool, bool> cases[] = {{0, true, false}, {-10, false, true}, {30, false, false}};
    for (const auto& [z, showsFine, showsCoarse] : cases) {
        test.Object("Camera").transform.SetPosition({0, 0, z});
        test.RunFrames(2);
        // The flag means hidden, the opposite of the expectation, hence NE.
        EXPECT_NE(test.Object("Fine").Get<MeshRenderer>().isOutOfDetailRange, showsFine) << z;
        EXPECT_NE(test.Object("Coarse").Get<MeshRenderer>().isOutOfDetailRange, showsCoarse) << z;
    }
    // Three positions give two entries: the first leaves the sphere in band 0, which is not
    // reported as a change.
    EXPECT_THAT(changes, ElementsAre(State{0, 1, true}, State{0, 2, false}));
}

TEST(SceneCamera, RayThroughAPixelMeetsWhatIsShownThere)
{
    RenderStage test;
    test.Load(R"({"position": [1, 2, 3], "rotation": [20, 30, 0], "behaviours": {"SceneCamera": {}}})");
    SceneCamera& camera = *SceneCamera::Main();
    const Vector3 point(4, 1, 12);
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        // The direction is compared with the line from the ray's own origin, not from the camera,
        // so the same check holds for the orthographic case.
        const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
        EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.1f);
    }
}

}  // namespace
}  // namespace Corvane::Engine
