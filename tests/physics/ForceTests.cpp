/*
 * Checks the forces that act on bodies over time: water, fans, holding thresholds, springs and
 * moving ground, and lastly that a whole level repeats itself exactly. The tests in the Yard place
 * a volume or set a component on a body, run enough steps for the motion to develop or settle, and
 * compare the result with a value worked out by hand. Several of them loop over cases and destroy
 * the body at the end of each, so that it cannot disturb the next. The last test builds its own
 * levels, because it has to compare two complete runs.
 */
#include "Yard.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "physics/builders/JointCreator.h"
#include "physics/environment/EnvironmentInteractManager.h"

namespace Corvane::Testing {
namespace {

using Forces = Yard;

// The centre lies 5 below the pose and the height is 10, so the water's surface passes through the
// origin of the pose. Tilting the pose therefore turns the surface about that point.
constexpr BoxGeometry Pool{.center = {0, -5, 0}, .size = {50, 10, 50}};

TEST_F(Forces, ABodyFloatsAsDeepAsItsDensitySays)
{
    AddVolume({}, Pool, WaterData{.density = 2});
    for (const float share : {0.25f, 0.6f, 0.9f}) {
        // The crate's density is the given share of the water's 2, so that share of its height
        // should sink. Doubled braces are literal ones for fmt. The drag of 2 calms the bobbing
        // within the 800 steps.
        const Entity crate = AddCrate(
            {}, fmt::format(R"("rigidBodyParameters": {{"mass": 5, "density": {}, "linearDrag": 2}})", 2 * share));
        Entities().Edit<BodyMass>(crate).inverseInertia = {};  // A cube floats on an edge if it may.
        RunFrames(800);
        // The crate's underside is at y - 0.5 and the surface at 0, so 0.5 - y is the depth under
        // water. At a share of 0.25 the centre rests at 0.25.
        EXPECT_NEAR(0.5f - Position(crate).y, share, share * 0.03f);
        Entities().Destroy(crate);
    }
}

TEST_F(Forces, ABodyWithoutDensityGetsNoLift)
{
    AddVolume({}, Pool, WaterData{.density = 2});
    const Entity crate = AddCrate({0, -1, 0}, R"("rigidBodyParameters": {"density": 0})");
    RunFrames(10);
    // The crate starts wholly under water and must still fall freely: 18 * 0.1 s = 1.8 downwards,
    // with neither lift nor drag from the water.
    EXPECT_TRUE(Near(Velocity(crate), {0, -Gravity * 0.1f, 0}));
}

TEST_F(Forces, TiltedWaterCarriesThingsDownItsSlope)
{
    AddVolume({{}, AngleAxis(10, Axis::Right)}, Pool, WaterData{.density = 2});
    const Entity crate = AddCrate({}, R"("rigidBodyParameters": {"density": 1, "linearDrag": 2})");
    RunFrames(500);
    EXPECT_GT(Position(crate).z, 5);
    // At half the water's density the crate's centre floats in the surface, which falls 10 degrees
    // towards +Z. At z = 5 that puts it near y = -0.88.
    EXPECT_NEAR(Position(crate).y, -Position(crate).z * std::tan(10 * DegreesToRadians), 0.15f);
}

TEST_F(Forces, WaterSoaksCoolsAndHarmsTheBallEachStep)
{
    AddVolume({}, Pool, WaterData{1, true, 3});
    AddBall({0, -2, 0});
    abovePhysics.ball.temperature = 400;
    RunFrames(3);  // The step in which it enters does not count.

    // Two of the three steps count, and each brings the same pair in the same order, 3 and then
    // 10'000.
    EXPECT_THAT(abovePhysics.ball.damages, ElementsAre(3, 10'000, 3, 10'000));
    EXPECT_EQ(abovePhysics.ball.wetness, 0.5f);
    EXPECT_EQ(abovePhysics.ball.temperature, 150);
    EXPECT_EQ(abovePhysics.ball.coolingWeight, 10);
}

TEST_F(Forces, TheBallSplashesOnceAndRipplesWhileItCrossesTheSurface)
{
    const EnvironmentInteractManager& environment = *EnvironmentInteractManager::Instance();
    SwitchGravityOff();
    AddVolume({{20, 0, 0}}, {.size = {10, 0.1f, 10}}, WaterSurfaceTag{});
    Velocity(AddBall({20, 1, 0})) = {4, -3, 0};
    // After 0.35 s the ball is near {21.4, -0.05}, still within the thin slab that it met at about
    // x = 20.6. That is why the looping sound and the ripples are checked here, and why the
    // ripples lie around x = 21.
    RunFrames(35);

    ASSERT_EQ(abovePhysics.sounds.size(), 1u);
    EXPECT_FLOAT_EQ(abovePhysics.sounds[0].volume, 0.24f);
    EXPECT_TRUE(Near(abovePhysics.rippleScales.at(0), Vector3(1)));
    EXPECT_TRUE(environment.stayWaterAudioSource->IsPlaying());
    EXPECT_FALSE(environment.waterRippleEmitter->Particles().empty());
    for (const ParticleSystem::Particle& ripple : environment.waterRippleEmitter->Particles())
        EXPECT_TRUE(Near(ripple.position, {21, 0, 0}, 0.5f));

    // The ball is clear of the slab after about 0.52 s. The remaining steps let the ripples that
    // are already out come to their end.
    RunFrames(150);
    EXPECT_FALSE(environment.stayWaterAudioSource->IsPlaying());
    EXPECT_TRUE(environment.waterRippleEmitter->Particles().empty());
}

TEST_F(Forces, AFanPushesAlongItsAxisAndWeakensWithDistance)
{
    SwitchGravityOff();
    // The turn about X carries the field's own up axis to world +Z, so the push of 4 is expected
    // along Z.
    const Entity fan = AddVolume({{}, AngleAxis(90, Axis::Right)}, {.size = Vector3(30)}, ForceFieldData{{0, 4, 0}});
    Entities().Set(fan, FanForceFieldData{10});
    // Half the push is left at 5 and none at 12, which is beyond the range of 10 but inside the
    // box, which ends at 15. At 2 the share is 0.75 and not 0.8, so the weakening is not simply 1
    // - distance / 10.
    const std::pair<float, float> cases[] = {{2, 0.75f}, {5, 0.5f}, {12, 0}};
    for (const auto& [distance, share] : cases) {
        const Entity ball = AddBall({0, 0, distance}, R"("rigidBodyParameters": {"mass": 2})");
        RunFrames(2);
        // A mass of 2 takes a speed of 2 from a full push of 4. The two steps add up to one push,
        // not two.
        EXPECT_TRUE(Near(Velocity(ball), {0, 0, 2 * share}));
        // The ball counts as blown even at 12, where the push is zero. Clearing the flag here
        // makes the next case prove it anew.
        EXPECT_TRUE(std::exchange(abovePhysics.ball.isBlown, false));
        Entities().Destroy(ball);
    }
}

TEST_F(Forces, AHeldBodyIgnoresNudgesButNotAShove)
{
    SwitchGravityOff();
    const Entity crate = AddCrate({5, 0, 0}, R"("rigidBodyParameters": {"velocityThreshold": 0.1})");
    RunFrames(1);
    Velocity(crate) = {5, 0, 0};
    RunFrames(10);
    EXPECT_TRUE(Near(Position(crate), {5, 0, 0}));
    Velocity(crate) = {6, 0, 0};
    RunFrames(10);
    // Once let go, the crate keeps its full speed: 6 * 0.1 s = 0.6. The threshold of 0.1 is thus
    // not compared with the speed as it stands, since 5 is held and 6 is not.
    EXPECT_TRUE(Near(Position(crate), {5.6f, 0, 0}));
}

TEST_F(Forces, ASprungGateSettlesAtTheNearerRest)
{
    // The rest is 20 degrees, or with allowInvert also the opposite 200. From 170 the way to 200
    // is 30 degrees and the way to 20 is 150, so the flag decides where the gate ends.
    const std::tuple<float, bool, float> cases[] = {{80, false, 20}, {170, false, 20}, {170, true, 200}};
    for (const auto& [start, allowInvert, rest] : cases) {
        const Entity gate = AddCrate({});
        Entities().Edit<LocalTransform>(gate).rotation = AngleAxis(start, Axis::Up);
        JointData hinge;
        hinge.jointType = JointType::Hinge;
        hinge.AxisLocal = hinge.AxisInConnectedEntity = Axis::Up;
        // With no second body given, the gate hangs from the world. Gravity is still on and there
        // is no floor, so without the hinge it would fall.
        JointCreator::CreateJoint(hinge, {.bodyA = gate});
        Entities().Set(gate, RotationSpringJointData{{}, Axis::Up, 20, 1, allowInvert});
        RunFrames(1200);
        EXPECT_LT(Angle(Entities().Get<LocalTransform>(gate).rotation, AngleAxis(rest, Axis::Up)), 1) << start;
        Entities().Destroy(gate);
    }
}

TEST_F(Forces, AMovingRoadFollowsItsWaveAndCarriesTheBall)
{
    const Entity road = AddFloor(R"("physicsBodyType": "Kinematic")");
    Entities().Set(road, SimpleMovingRoadTag{.movingSpeed = 1, .movingLength = 2, .initTranslation = Position(road)});
    const Entity ball = AddBall({0, 0.5f, 0}, R"("physicsMaterialType": "Sticky")");
    // This step lines the road's clock up with the loop, so that the checks fall on whole seconds.
    // Being one step off could move the road by 0.02, far more than the tolerance of 0.001.
    RunFrames(1);
    for (int second = 1; second <= 6; ++second) {
        RunFrames(100);
        const float height = 2 * std::sin(static_cast<float>(second));
        EXPECT_NEAR(Position(road).y, height - 0.5f, 0.001f);
        // The ball's centre is 1 above the road's centre, half of it floor and half radius. After
        // one second 2 * sin(1) = 1.683, which puts the road at 1.183 and the ball at 2.183.
        EXPECT_NEAR(Position(ball).y, height + 0.5f, 0.01f);
    }
}

TEST(Determinism, ALevelRunsTheSameAtAnyFrameRateWithThreadsOrWithout)
{
    const auto run = [](double frameSeconds, int engine) {
        PhysicsLevel level;
        PhysicsManager::Instance()->AddPhysics();
        PhysicsManager::Instance()->SwitchPhysicsEngine(engine);
        Yard::AddFloor();
        Yard::AddVolume({{0, 0.6f, 0}}, Pool, WaterData{.density = 12});
        Yard::AddCrate({3, 1, 0.3f});
        const Entity ball = Yard::AddBall({0, 2, 0});
        Yard::Entities().Set(ball, InteractivePowerData{10, 10});
        level.abovePhysics.steering = Axis::Right;

        std::vector<Vector3> track;
        level.abovePhysics.onTurn = [&] { track.push_back(Yard::Position(ball)); };
        // Turns come with the steps and not with the frames, so a frame of 1/24 s brings several.
        // The length is looked at only between frames, and a run may overshoot 600; cutting the
        // track afterwards makes the two comparable.
        while (track.size() < 600)
            level.RunFrames(1, frameSeconds);
        track.resize(600);
        return std::pair(track, level.abovePhysics.ball.damages);
    };
    // The positions are compared for exact equality, so even a rounding difference between the two
    // engines or frame rates fails the test.
    EXPECT_EQ(run(1.0 / 144, 0), run(1.0 / 24, 1));
}

}  // namespace
}  // namespace Corvane::Testing
