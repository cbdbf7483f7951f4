/*
 * Builds small worlds of shapes and bodies, steps them and compares positions, velocities, events
 * and query hits with values worked out by hand. A step is a hundredth of a second, so Step(100)
 * is one second of motion. Bodies are steered by writing their components between steps, and a
 * step must pick up what was written. The last test runs a whole heap through the engine's own
 * frame loop and asks for identical results.
 */
#include "Playground.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/scene/Time.h"
#include "support/TestStage.h"

namespace Corvane::Testing {
namespace {

// The bits of the index choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5, binary
// 101, is (max.x, min.y, max.z). The triangle list in Blocks relies on this order.
std::vector<Vector3> Corners(Vector3 min, Vector3 max)
{
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(glm::mix(min, max, Vector3(i & 1, i >> 1 & 1, i >> 2)));
    return corners;
}

/// The same block, from (0, 0, 0) to (2, 1, 3), as each kind of shape.
std::vector<SharedShape> Blocks()
{
    const std::vector<Vector3> corners = Corners({}, {2, 1, 3});
    // Two triangles for each of the six sides, as indices into the corners.
    const std::uint32_t indices[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return {CollisionShape::Box({{1, 0.5f, 1.5f}, {2, 1, 3}}), CollisionShape::ConvexHull(corners),
            CollisionShape::Mesh(corners, indices)};
}

TEST(Shapes, KnowTheirInsideAndTheirMass)
{
    for (const SharedShape& block : Blocks()) {
        EXPECT_TRUE(block->Contains({1.9f, 0.1f, 2.9f}));
        EXPECT_FALSE(block->Contains({2.1f, 0.5f, 1}));
        EXPECT_TRUE(Near(block->Mass().centerOfMass, {1, 0.5f, 1.5f}));
        // For a mass of 1 a box has (h² + d², w² + d², w² + h²) / 12, here (1 + 9, 4 + 9, 4 + 1) /
        // 12.
        EXPECT_TRUE(Near(block->Mass().inertia, Vector3(10, 13, 5) / 12.0f));
        EXPECT_NEAR(block->Mass().volume, 6, 1e-4f);
    }
    // The bevel rounds the corner off, so a point that a sharp box of size 1 would hold is
    // outside.
    EXPECT_FALSE(CollisionShape::Box({.bevelRadius = 0.2f})->Contains(Vector3(0.45f)));

    const Quaternion tilt = FromEuler({20, 30, 40});
    std::vector<Vector3> tilted = Corners({}, {2, 1, 3});
    // The tilt goes into the vertices while the pose below stays neutral, so the mass data must
    // find the main axes of inertia by itself.
    for (Vector3& corner : tilted)
        corner = tilt * corner;
    BodyVelocity velocity;
    const BodyMass mass = BodyMass::Dynamic(CollisionShape::ConvexHull(tilted)->Mass(), 2);
    // The impulse of 1 acts one unit from the centre of mass along the block's own x. It gives 1 /
    // 2 of linear speed and, with an inertia of 2 * 5 / 12, a spin of 1 / 0.833 = 1.2 about its z.
    ApplyImpulse(velocity, mass, {}, tilt * Axis::Up, tilt * Vector3(2, 0.5f, 1.5f));
    EXPECT_TRUE(Near(velocity.linear, tilt * Vector3(0, 0.5f, 0)));
    EXPECT_TRUE(Near(velocity.angular, tilt * Vector3(0, 0, 1.2f), 0.001f));
}

TEST(Shapes, RefuseBadDataAndTakeEmptyMeshes)
{
    // Three points on one line: no volume for a hull, and a triangle without area for a mesh.
    const Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_THROW(CollisionShape::Mesh(vertices, std::array{0u, 1u, 3u}), DataError);
    EXPECT_THROW(CollisionShape::ConvexHull(vertices), DataError);
    EXPECT_THROW(CollisionShape::ConvexHull({}), DataError);
    EXPECT_THROW(CollisionShape::Sphere({.radius = NAN}), DataError);
    // A grid of 2 by 2 needs four heights, and three are given.
    EXPECT_THROW(CollisionShape::HeightField(std::array{0.0f, 0.0f, 0.0f}, 2, 2, Vector3(1)), DataError);

    Playground ground;
    ground.AddStatic(CollisionShape::Mesh(vertices, std::array{0u, 1u, 2u}));
    const Entity ball = ground.AddBall({}), box = ground.AddDynamic(Box(Vector3(0.2f)), {1, 0, 0});
    ground.Step(100);
    // A mesh without area must hold nothing up, so both bodies fall freely for one second.
    EXPECT_NEAR(ground.Velocity(ball).y + ground.Velocity(box).y, -2 * Gravity, 0.01f);
}

TEST(Bodies, OfEveryShapeComeToRestAndCarryABall)
{
    for (const SharedShape& block : Blocks()) {
        Playground ground;
        ground.AddFloor();
        const Entity body = ground.AddDynamic(block, {0, 0.3f, 0});
        // The scaled block is 4 by 2 by 6 with its origin at a corner. The ball is dropped over
        // the middle of its top, at height 2.
        ground.entities.Edit<LocalTransform>(body).scale = 2;
        ground.Step(200);
        const Entity ball = ground.AddBall({2, 3, 3});
        ground.Step(100);
        EXPECT_TRUE(Near(ground.Position(body), {}, 0.05f));
        EXPECT_NEAR(ground.Position(ball).y, 2 + Radius, 0.03f);
    }
}

TEST(Bodies, FallAndSlowDownByTheirFactors)
{
    Playground ground;
    const Entity light = ground.AddBall({});
    ground.entities.Set(light, GravityFactor{0.5f});
    const Entity damped = ground.AddBall({5, 0, 0}, {{4, 0, 0}, {0, 4, 0}});
    ground.entities.Set(damped, BodyDamping{1, 2});
    ground.Step(100);
    // Half of gravity for one second covers 0.5 * g / 2 = g / 4.
    EXPECT_NEAR(ground.Position(light).y, -Gravity / 4, 0.03f);
    // Damping of 1 leaves a share of e^-1 after one second, and the angular factor of 2 leaves
    // e^-2.
    EXPECT_NEAR(ground.Velocity(damped).x, 4 * std::exp(-1.0f), 0.01f);
    EXPECT_NEAR(ground.entities.Get<BodyVelocity>(damped).angular.y, 4 * std::exp(-2.0f), 0.015f);
}

TEST(Bodies, SlideByTheLaterOfTheirTwoCombineRules)
{
    using enum CombineRule;
    // The expected values combine 0.1 and 0.4: the root of 0.04 is 0.2, and the mean is 0.25.
    const std::pair<CombineRule, float> cases[] = {
        {GeometricMean, 0.2f}, {Minimum, 0.1f}, {Maximum, 0.4f}, {ArithmeticMean, 0.25f}};
    for (const auto& [rule, friction] : cases) {
        Playground ground;
        ground.material.friction = 0.1f;
        ground.AddStatic(Box({50, 1, 50}), {0, -0.5f, 0});
        // Must come after the floor is added, as a body takes the material set at that time. The
        // floor keeps 0.1 and the default rule.
        ground.material = {.friction = 0.4f, .frictionRule = rule};
        const Entity box = ground.AddDynamic(Box({1, 0.5f, 1}), {0, 0.25f, 0}, 1, {{5, 0, 0}});
        ground.Step(100);
        // Sliding friction takes friction * g off the speed each second, whatever the mass.
        EXPECT_NEAR(ground.Velocity(box).x, 5 - friction * Gravity, 0.05f);
    }
}

TEST(Bodies, FollowWhatIsWrittenToTheirComponents)
{
    Playground ground;
    const Entity floor = ground.AddFloor();
    const Entity ball = ground.AddBall({0, Radius, 0});
    ground.entities.Edit<LocalTransform>(ball).scale = 2;
    ground.Step(100);
    EXPECT_NEAR(ground.Position(ball).y, 2 * Radius, 0.002f);

    // Carried through the floor as a kinematic body, and turned on the way.
    const BodyMass mass = ground.entities.Get<BodyMass>(ball);
    const Pose start{{0, 1, 0}, FromEuler({0, 90, 0})}, target{{0, -1, 0}, FromEuler({10, 100, 0})};
    // The new transform also drops the doubled scale, so from here on the ball rests at one Radius
    // again.
    ground.entities.Set(ball, LocalTransform{start.position, start.rotation});
    ground.entities.Set(ball, BodyMass::Kinematic());
    // The velocity that covers the whole way in one step of 1/100 s. The floor between start and
    // target must not stop a kinematic body.
    ground.entities.Set(ball, VelocityToTarget(BodyMass::Kinematic(), start, target, 100));
    ground.Step();
    EXPECT_TRUE(Near(ground.Position(ball), target.position));
    EXPECT_LT(Angle(ground.Rotation(ball), target.rotation), 0.1f);

    // Without inverse mass gravity has no hold on it, so it stays where it is for 50 steps.
    ground.entities.Set(ball, mass).inverseMass = 0;
    ground.entities.Set(ball, BodyVelocity{});
    ground.Step(50);
    EXPECT_TRUE(Near(ground.Position(ball), target.position));

    ground.entities.Set(ball, mass);
    // The ball hangs at -1, under the old floor, and must land on the moved one.
    ground.entities.Edit<LocalTransform>(floor).position.y = -3;
    ground.Step(100);
    EXPECT_NEAR(ground.Position(ball).y, Radius - 3, 0.002f);

    ground.entities.Edit<BodyCollider>(floor).filter.collidesWith = 0;
    // Ten steps that must not count: had the ball fallen during them, its speed after the next
    // hundred would be a tenth of g too high.
    ground.entities.Set<NotSimulated>(ball);
    ground.Step(10);
    ground.entities.Remove<NotSimulated>(ball);
    ground.Step(100);
    EXPECT_NEAR(ground.Velocity(ball).y, -Gravity, 0.01f);
}

TEST(Events, ATriggerSeesEnterStayAndExitOfWhatReallyOverlapsIt)
{
    for (const SharedShape& shape : {CollisionShape::Sphere({}), Box({1, 1, 1})}) {
        Playground ground;
        ground.SwitchGravityOff();
        const Entity trigger = ground.AddTrigger(Box({2, 2, 2}), {});
        // Turned by 45 degrees, the box reaches 1.41 along x and z, but its sides cut off the
        // corners of its bounds.
        ground.entities.Edit<LocalTransform>(trigger).rotation = AngleAxis(45, Axis::Up);
        ground.AddDynamic(shape, {1.5f, 0, 1.5f});  // Within its bounds only.
        // Overlaps the trigger's tip, yet it cannot move and must raise no event. An entry for it
        // would put a '!' in the string.
        ground.AddStatic(shape, {0, 0, -1.6f});
        // Moves 1 m a step, so it overlaps at heights 1.2, 0.2 and -0.8 and has left at -1.8:
        // enter, stay, stay, exit.
        const Entity body = ground.AddDynamic(shape, {0, 2.2f, 0}, 1, {{0, -100, 0}});

        std::string states;
        for (int step = 0; step < 7; ++step) {
            ground.Step();
            for (const TriggerOverlap& overlap : ground.entities.Get<TriggerEvents>(trigger).entries)
                states += overlap.other == body ? "?ESX"[static_cast<int>(overlap.state)] : '!';
        }
        EXPECT_EQ(states, "ESSX");
    }
}

TEST(Events, RestWhileTheSimulationIsOffAndNeverNameADestroyedBody)
{
    Playground ground;
    const Entity settings = ground.entities.Create(StepSettings{});
    const Entity floor = ground.AddFloor();
    const Entity ball = ground.AddBall({0, Radius, 0});
    ground.Step();
    ground.entities.Edit<StepSettings>(settings).isSimulating = false;
    ground.Step();
    EXPECT_TRUE(ground.Contacts(ball).empty());

    ground.entities.Edit<StepSettings>(settings).isSimulating = true;
    ground.Step();
    // The contact is remembered across the step that was off, so it goes on as Stay and does not
    // enter anew.
    EXPECT_EQ(ground.Contacts(ball).at(0).state, TouchState::Stay);

    ground.entities.Destroy(floor);
    // Made right after the old floor went, in the same place. The ball must enter the new one,
    // with no entry left for the old.
    const Entity heir = ground.AddFloor();
    ground.Step();
    ASSERT_EQ(ground.Contacts(ball).size(), 1u);
    EXPECT_EQ(ground.Contacts(ball)[0].other, heir);
    EXPECT_EQ(ground.Contacts(ball)[0].state, TouchState::Enter);
}

TEST(Queries, FindEveryShapeWhereItIsNow)
{
    for (const SharedShape& block : Blocks()) {
        Playground ground;
        const Entity terrain = ground.AddStatic(
            CollisionShape::HeightField(std::array{0.0f, 1.0f, 0.0f, 1.0f}, 2, 2, {10, 2, 10}), {0, -5, 0});
        const Entity body = ground.AddStatic(block, {0, 0, -1});
        ground.entities.Edit<BodyCollider>(body).filter.belongsTo = 1;
        // In one step this carries the block from z = -1 to z = 0. The ray at z = 2.5 hits it only
        // if queries use the new place, since before the step it ended at z = 2.
        ground.entities.Set(body, BodyVelocity{{0, 0, 100}});
        ground.Step();

        const std::vector<RayHit> hits = ground.dynamics.CastRayAll({1, 5, 2.5f}, {1, -5, 2.5f});
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_TRUE(Near(hits[0].position, {1, 1, 2.5f}, 0.01f));
        EXPECT_TRUE(Near(hits[0].normal, Axis::Up, 0.01f));
        // The terrain rises by 2 over 10 along x, so at x = 1 it is 0.2 above its base at -5.
        EXPECT_TRUE(Near(hits[1].position, {1, -4.8f, 2.5f}, 0.001f));
        // The block belongs to group 1 only and the ray asks for 2, so it passes through to the
        // terrain.
        EXPECT_EQ(ground.dynamics.CastRay({1, 5, 2.5f}, {1, -5, 2.5f}, {.collidesWith = 2}).value().entity, terrain);

        // The nearest point is the root of 2, about 1.414, away, which lies between the two radii
        // tried.
        EXPECT_TRUE(Near(ground.dynamics.FindNear({3, 2, 1}, 1.5f).at(0).position, {2, 1, 1}));
        EXPECT_TRUE(ground.dynamics.FindNear({3, 2, 1}, 1.4f).empty());

        ground.AddTrigger(Box({9, 9, 9}), {});
        // Turned, the box reaches 0.707 to the side, down to x = 1.89 and into the block; unturned
        // it stops at 2.1. The trigger around it all must not add a hit.
        EXPECT_EQ(ground.dynamics.OverlapBox({{2.6f, 0.5f, 1}, AngleAxis(45, Axis::Up)}, Vector3(0.5f)).size(), 1u);
        EXPECT_TRUE(ground.dynamics.OverlapBox({{2.6f, 0.5f, 1}}, Vector3(0.5f)).empty());
    }
}

/// Where a heap of balls and boxes lies after two seconds.
std::vector<LocalTransform> Heap(int framesPerSecond, bool multiThreaded)
{
    TestStage stage;
    const DefaultWorld world([](World& made) { made.AddSystem<DynamicsSystem>(made.Entities()); });
    EntityManager& entities = DefaultWorld::Entities();
    entities.Create(StepSettings{.multiThreaded = multiThreaded});
    entities.Create(LocalTransform{{0, 0, -10}}, BodyCollider{Extrude({{-9, 4}, {0, 0}, {9, 4}}, 20)});
    for (int i = 0; i < 80; ++i) {
        const SharedShape shape = i % 4 ? CollisionShape::Sphere({}) : Box({1, 1, 1});
        // Sixteen layers of five, with shifts along z that keep the layers from lining up.
        entities.Create(LocalTransform{{i % 5 * 1.1f - 2, 2 + i / 5 * 1.1f, i % 7 * 0.1f}}, BodyCollider{shape},
                        BodyVelocity{}, BodyMass::Dynamic(shape->Mass(), 1));
    }
    stage.RunFrames(2 * framesPerSecond, 1.0 / framesPerSecond);
    // Both frame rates must make the same 200 steps, though at 23 frames a second a step count of
    // 100 does not divide evenly among the frames.
    EXPECT_EQ(Time::StepCount(), 200);

    std::vector<LocalTransform> heap;
    entities.Each<const LocalTransform>([&](Entity, const LocalTransform& transform) { heap.push_back(transform); });
    return heap;
}

TEST(Simulation, IsTheSameToTheBitAtAnyFrameRateAndWithThreads)
{
    const std::vector<LocalTransform> heap = Heap(60, false);
    // The top layer starts at 2 + 15 * 1.1 = 18.5, so this shows that the heap fell and that the
    // comparison below is not between two untouched piles.
    EXPECT_LT(heap.back().position.y, 10);
    // Compares without a tolerance: a change in the order in which contacts are solved would be
    // enough to fail.
    EXPECT_TRUE(heap == Heap(23, true));
}

}  // namespace
}  // namespace Corvane::Testing
