/*
 * Turns physics records into colliders, filters, materials, joints and explosions, and checks both
 * the built data and how bodies behave with it. All tests but the last run on the Yard fixture:
 * they add bodies to its world, then send queries or run frames and look at the result. Tests that
 * provoke errors take them out of the shared log with std::exchange, which leaves it empty. The
 * last test covers how records are stored and compared and needs no world.
 */
#include "Yard.h"
#include "engine/render/objects/Terrain.h"
#include "framework/values/DataHelper.h"
#include "physics/PhysicsRaycast.h"
#include "physics/builders/JointCreator.h"
#include "physics/builders/PhysicsMaterialLoader.h"
#include "physics/environment/AddExplosionForce.h"

namespace Corvane::Testing {
namespace {

using Builders = Yard;
using namespace PhysicsEntityCreator;

std::shared_ptr<Mesh> Square()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->subMeshes = {{0, 1, 2}, {0, 2, 3, 1}};  // The odd index is dropped.
    return mesh;
}

TEST_F(Builders, ItemsThatShareAMeshKeepTheirOwnLayerAndMaterial)
{
    const ColliderSource square{.mesh = Square()};
    const PhysicsObjectData road;
    const BodyCollider stone = CreateCollider(road, Vector3(1), square);
    const BodyCollider custom = CreateCollider(road, Vector3(1), {.mesh = square.mesh, .customFilter = {{{4}, {8}}}});
    const BodyCollider ice = CreateCollider(
        Record(R"("colliderType": "Mesh", "physicsMaterialType": "Ice", "collisionLayer": "OnlyPlayer")"), Vector3(1),
        square);

    // The shape is shared by pointer, while filter and material belong to each collider. Writing
    // either of them into the shared shape would change every item that uses the mesh.
    EXPECT_EQ(stone.shape, ice.shape);
    EXPECT_EQ(stone.shape, custom.shape);
    EXPECT_LT(ice.material.friction, stone.material.friction);
    EXPECT_EQ(ice.filter, GetCollisionFilter(CollisionLayer::OnlyPlayer));
    EXPECT_EQ(custom.filter, (CollisionFilter{4, 8}));
    EXPECT_EQ(CreateCollider(road, Vector3(1), square), stone);
    // A scale this close to 1 must not be served with the shape built for 1. The sizes 2.004 and 2
    // differ by more than the tolerance of 0.001.
    EXPECT_TRUE(Near(CreateCollider(road, {1.002f, 1, 1}, square).shape->LocalBounds().Size(), {2.004f, 0, 2}, 1e-3f));
}

TEST_F(Builders, ShapesTakeTheItemsScale)
{
    // A sphere cannot be stretched, so the largest of the three scales counts and the diameter is
    // 3.
    EXPECT_TRUE(Near(CreateSphereCollider(Record(), {2, 1, 3}).shape->LocalBounds().Size(), Vector3(3)));
    // The scale applies to the centre as well: 1 * 2 = 2, with half a width of 1 on either side,
    // gives x from 1 to 3.
    const Bounds box =
        CreateCollider(Record(R"("boxColliderParameters": {"center": [1, 0, 0]})"), {2, 0.05f, 1}).shape->LocalBounds();
    EXPECT_TRUE(Near(box.min, {1, -0.025f, -0.5f}));
    EXPECT_TRUE(Near(box.max, {3, 0.025f, 0.5f}));
}

TEST_F(Builders, FaultyCollidersAreLoggedByName)
{
    // The plank is 0.03 thick, less than two bevels of 0.02. It is still created, with two log
    // lines, whereas the road without a mesh gives no entity.
    EXPECT_TRUE(Add(Record(), {.scale = {1, 0.03f, 1}, .collider = {"Plank"}}));
    EXPECT_FALSE(Add(PhysicsObjectData(), {.collider = {"Road"}}));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("Plank : Ori Bevel: 0.02 Size: (1, 1, 1) LossyScale: (1, 0.03, 1)",
                            "Bevel: 0.02 Size: (1, 0.03, 1)", "Collider is not created! [Road]"));
    EXPECT_THROW(GetCollisionFilter(CollisionLayer{8}), OutOfRangeError);
    EXPECT_THROW(ConvertToPhysicsCombinePolicy(CombinePolicy{4}), OutOfRangeError);
}

TEST_F(Builders, TheRoadsMaterialGoesBeforeACustomOne)
{
    const auto data = Record(R"("autoGetPhysicsMaterial": true, "customPhysicsMaterial": true, "customFriction": 7)");
    // The record asks for a custom friction of 7, but the steel of the road wins and also decides
    // the audio type. Without a road material, the check at the end gets the 7.
    const Entity rail = Add(data, {.collider = {.roadMaterial = PhysicsMaterialType::Steel}});
    EXPECT_EQ(Entities().Get<BodyCollider>(rail).material.friction, PhysicsMaterialLoader::Instance()->steel.friction);
    EXPECT_EQ(Entities().Get<PhysicsAudioData>(rail).audioType, PhysicsMaterialType::Steel);
    EXPECT_EQ(GetPhysicsMaterial(data).friction, 7);
}

TEST_F(Builders, TheLayersMeetWhomTheirNamesPromise)
{
    using enum CollisionLayer;
    const CollisionFilter playerTrigger =
        ToCollisionFilter(PhysicsMaterialLoader::Instance()->GetTriggerCollisionFilter(true, false, false, false, false,
                                                                                       false, false, false));
    // The two flags tell whether the layer meets the player and whether it meets a crate, which is
    // on the RigidBody layer.
    const std::tuple<CollisionLayer, bool, bool> cases[] = {
        {RigidBody, true, true}, {Machinery, true, true},      {StaticRoad, true, true}, {Stopper, false, true},
        {None, false, false},    {WithoutPlayer, false, true}, {OnlyPlayer, true, false}};
    for (const auto& [layer, meetsPlayer, meetsCrate] : cases) {
        SCOPED_TRACE(EnumName(layer));
        EXPECT_EQ(GetCollisionFilter(layer).Meets(GetCollisionFilter(Player)), meetsPlayer);
        EXPECT_EQ(GetCollisionFilter(layer).Meets(GetCollisionFilter(RigidBody)), meetsCrate);
        // The trigger was built for the player alone, so none of the layers in the table may set
        // it off.
        EXPECT_FALSE(GetCollisionFilter(layer).Meets(playerTrigger));
    }
    EXPECT_TRUE(GetCollisionFilter(Player).Meets(playerTrigger));
}

TEST_F(Builders, QueriesSeeTheRoadAndNotTheBall)
{
    const Entity floor = AddFloor();
    AddBall({0, 2, 0});
    // The ray passes through the ball at y = 2 before it reaches the floor, yet the floor is the
    // hit.
    EXPECT_EQ(PhysicsRaycast::Raycast({0, 5, 0}, {0, -5, 0}).value().entity, floor);
    EXPECT_THAT(PhysicsRaycast::RaycastAll({0, 5, 0}, {0, 1, 0}), IsEmpty());
    // The top of the floor is at y = 0. A sphere at height 2 with radius 2.1 dips 0.1 into it and
    // also holds the ball, which must not be counted.
    EXPECT_EQ(PhysicsRaycast::SphereCastAll({0, 2, 0}, 2.1f).size(), 1u);
    // The last argument is the full size, not half of it: from height 1, a box of 2.2 reaches down
    // to -0.1 and one of 1.8 only to 0.1.
    EXPECT_EQ(PhysicsRaycast::BoxCastAll({0, 1, 0}, {}, Vector3(2.2f)).size(), 1u);
    EXPECT_THAT(PhysicsRaycast::BoxCastAll({0, 1, 0}, {}, Vector3(1.8f)), IsEmpty());
}

TEST_F(Builders, TheMouseRayGoesFromTheCameraThroughThePointer)
{
    Load(R"({"position": [3, 10, 0], "rotation": [90, 0, 0], "behaviours": {"SceneCamera": {"fieldOfView": 90}}})");
    AddFloor();
    const ScreenSize screen = Host::Current().Screen();
    const Vector2 middleOfTop(screen.width / 2, screen.height);
    Host::Current().input.Queue(FingerEvent{MouseFinger, FingerEvent::Phase::Move, middleOfTop});
    // The move is only queued until Pump runs, so the pointer has to be pumped before the mouse
    // ray is cast.
    Host::Current().input.Pump();

    // The camera looks straight down from height 10. The top edge of a 90 degree view is 45
    // degrees off the centre, so the ray lands at z = 10 after 14.1 m: within 20, but beyond the
    // 12 of the next check.
    EXPECT_TRUE(Near(PhysicsRaycast::MouseRaycast(20).value().position, {3, 0, 10}, 0.01f));
    EXPECT_THAT(PhysicsRaycast::MouseRaycastAll(12), IsEmpty());
}

TEST_F(Builders, ATerrainRisesRowByRowAlongZ)
{
    // The size is that of one cell, apart from the height. Three samples a side make two cells, so
    // the terrain is 4 wide and 10 long. At z = 7.5 it has risen to 0.75 * 4 = 3, and x = 4.1 is
    // just past its edge.
    const TerrainData ramp{3, {2, 4, 5}, {0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1}};
    Entities().Create(LocalTransform{},
                      CreateTerrainCollider(ramp, CollisionLayer::StaticRoad, TerrainCollisionMethod::Triangles));
    EXPECT_NEAR(PhysicsRaycast::Raycast({1, 9, 7.5f}, {1, -9, 7.5f}).value().position.y, 3, 0.001f);
    EXPECT_FALSE(PhysicsRaycast::Raycast({4.1f, 9, 1}, {4.1f, -9, 1}));
}

TEST_F(Builders, AChangedColliderActsAtOnceUnlessItCannotBeBuilt)
{
    const Entity floor = AddFloor();
    ChangeCollider(Entities(), floor, Record(R"("physicsMaterialType": "Ice")"), Vector3(3), {});
    // This record has no mesh to build from, so the icy collider and its audio type must stay. The
    // box of height 3 around y = -0.5 has its top at 1, and the ray finds it without a frame being
    // run.
    ChangeCollider(Entities(), floor, PhysicsObjectData(), Vector3(1), {});

    EXPECT_NEAR(PhysicsRaycast::Raycast({0, 5, 0}, {0, -5, 0}).value().position.y, 1, 0.001f);
    EXPECT_EQ(Entities().Get<PhysicsAudioData>(floor).audioType, PhysicsMaterialType::Ice);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Collider is not created!"));
}

TEST_F(Builders, AnExplosionDiesAwayWithDistance)
{
    // A negative maximum sets no limit, while a crate 5 m away is out of reach of a maximum of 4.
    // With both values 0 there is no direction to push in, and the speed must be 0 rather than
    // NaN.
    const std::tuple<float, float, float> cases[] = {{-1, 1, 31.25f}, {4, 2, 18.75f}, {4, 5, 0}, {0, 0, 0}};
    for (const auto& [maxDistance, distance, speed] : cases) {
        const Entity crate = AddCrate({distance, 0, 0}, R"("rigidBodyParameters": {"mass": 2})");
        AddExplosionForce::AddExplosionToEntity(crate, {}, Position(crate), 25, 25, maxDistance);
        EXPECT_TRUE(Near(Velocity(crate), {speed, 0, 0}));
    }
    const Entity lift = AddFloor(R"("physicsBodyType": "Kinematic")");
    AddExplosionForce::AddExplosionToEntity(lift, {}, {1, 0, 0}, 25, 25, -1);
    EXPECT_EQ(Velocity(lift), Vector3(0));
}

TEST_F(Builders, EachJointKindStopsAFallingCrateWhereItsRecordSays)
{
    // The crate starts at the origin. The hinges lie along z, 2 m to its left.
    const std::string hinge =
        R"("PositionLocal": [-2, 0, 0], "PositionInConnectedEntity": [-2, 0, 0], "AxisLocal": [0, 0, 2],
        "AxisInConnectedEntity": [0, 0, 2], "PerpendicularAxisLocal": [0, 1, 0], "PerpendicularAxisInConnectedEntity": [0, 1, 0])";
    // The crate is on an arm of 2 m around x = -2. Turned down by 30 degrees it is at x = -2 + 2 *
    // cos 30 = sqrt(3) - 2 and y = -2 * sin 30 = -1.
    const Vector3 thirtyDegreesDown{std::sqrt(3.0f) - 2, -1, 0};
    const std::pair<std::string, Vector3> cases[] = {
        {R"("BallAndSocket", )" + hinge, {-2, -2, 0}},
        {R"("Fixed", )" + hinge, {}},
        {R"("Hinge", )" + hinge, {-2, -2, 0}},
        {R"("LimitedDistance", "MaxDistance": 3)", {0, -3, 0}},
        {R"("LimitedHinge", "MinAngle": -30, "MaxAngle": 45, )" + hinge, thirtyDegreesDown},
        {R"("Prismatic", "AxisLocal": [0, 1, 0], "AxisInConnectedEntity": [0, 1, 0], "MinDistanceOnAxis": -1.5)",
         {0, -1.5f, 0}},
        {R"("LimitDOF", "LockLinearAxes": [false, true, false])", {}},
        {R"("Custom", "constraints": [["Linear", [true, true, true]], ["Angular", [true, false, false], [-30, 0]]], )" +
             hinge,
         thirtyDegreesDown}};

    for (const auto& [record, rest] : cases) {
        // Without drag the crate would go on swinging, and its place after 600 frames would say
        // little about where the joint holds it.
        const Entity crate = AddCrate({}, R"("rigidBodyParameters": {"linearDrag": 4, "angularDrag": 4})");
        const auto data = FromJson<JointData>(Json::Parse(R"({"jointType": )" + record + "}"));
        EXPECT_EQ(JointCreator::CreateJoint(data, {.bodyA = crate, .carrier = crate}), crate);
        RunFrames(600);
        EXPECT_TRUE(Near(Position(crate), rest, 0.02f)) << record;
        // The next crate starts at the same origin, so this one has to go first.
        Entities().Destroy(crate);
    }
    EXPECT_FALSE(JointCreator::CreateJoint(FromJson<JointData>(Json::Parse(R"({"jointType": "LimitDOF"})")), {}));
    EXPECT_NEAR(PhysicsManager::Instance()->defaultSpringFrequency, 123'902.19f, 1);
    EXPECT_NEAR(PhysicsManager::Instance()->defaultSpringDamping, 2530.127f, 0.1f);
}

TEST_F(Builders, AJointSetHoldsLikeItsTightestJointAndEachJointKnowsTheOthers)
{
    const Entity crate = AddCrate({});
    // Both ropes hold the crate at once, so it comes to rest 1 m down, where the shorter one is
    // taut, and the 3 m rope stays slack.
    const BodyJoint ropes[] = {BodyJoint::LimitedDistance({}, {}, 0, 3), BodyJoint::LimitedDistance({}, {}, 0, 1)};
    const std::vector<Entity> set = JointCreator::CreateJointEntities({crate}, ropes);
    ASSERT_EQ(set.size(), 2);
    EXPECT_THAT(Entities().Get<JointCompanions>(set[0]).others, ElementsAre(set[1]));
    EXPECT_THAT(Entities().Get<JointCompanions>(set[1]).others, ElementsAre(set[0]));
    RunFrames(300);
    EXPECT_TRUE(Near(Position(crate), {0, -1, 0}, 0.02f));

    // A set of one has no others to know, so the component is left out instead of being added
    // empty.
    const Entity alone = JointCreator::CreateJointEntities({crate}, std::span(ropes, 1)).at(0);
    EXPECT_FALSE(Entities().Has<JointCompanions>(alone));
    EXPECT_THAT(JointCreator::CreateJointEntities({crate}, {}), IsEmpty());
}

TEST_F(Builders, ASprungConstraintSwingsAtItsFrequency)
{
    // Gravity would pull the point of rest below 0, and the crossings counted below would no
    // longer mark whole swings.
    SwitchGravityOff();
    const Entity crate = AddCrate({0, 0.3f, 0});
    JointCreator::CreateJoint(FromJson<JointData>(Json::Parse(R"({"jointType": "Custom", "constraints": [
        {"constrainedAxes": [false, true, false], "enableSpring": true, "springFrequency": 2}]})")),
                              {.bodyA = crate});

    std::vector<int> downwardCrossings;
    for (int step = 0; step < 250; ++step) {
        const float before = Position(crate).y;
        RunFrames(1);
        if (before > 0 && Position(crate).y <= 0)
            downwardCrossings.push_back(step);
    }
    // Five downward crossings enclose four full swings. At 2 Hz they last 2 s, or 200 steps, and
    // taking the difference removes the time up to the first crossing. With fewer than five
    // crossings, at() throws.
    EXPECT_NEAR(downwardCrossings.at(4) - downwardCrossings.at(0), 200, 6);
}

TEST(PhysicsRecords, StoreTheirKeyedMembersOnly)
{
    // The stored keys differ from the member names, and bevel or other settings without a key stay
    // out of the text.
    EXPECT_EQ(DataHelper::ToJson(MeshColliderParameters{.meshPath = "Rock", .forceSetMesh = true}),
              R"({"Mesh":"Rock","AutoGetMesh":true,"Convex":false})");
    const auto read =
        DataHelper::FromJson<PhysicsObjectData>(R"({"PhysicsMaterial": 3, "RigidBodyParams": {"Mass": 4}})");
    EXPECT_EQ(read.physicsMaterialType, PhysicsMaterialType::Ice);
    EXPECT_EQ(read.rigidBodyParameters.mass, 4);

    const SphereColliderParameters odd{.radius = NAN};
    // NaN is not equal to itself, so a plain comparison of floats would call a record different
    // from its own copy.
    EXPECT_EQ(odd, SphereColliderParameters(odd));
    EXPECT_NE(BoxColliderParameters{.bevelRadius = 0}, BoxColliderParameters());
    EXPECT_THROW(FromJson<CategorySet>(Json::Parse("[32]")), DataError);
}

}  // namespace
}  // namespace Corvane::Testing
