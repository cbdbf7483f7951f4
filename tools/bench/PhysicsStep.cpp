/*
 * Builds the same level through three interchangeable classes and times a single step of each, so
 * that their costs can be set side by side. Build is a template that needs only a level's Add
 * methods; PhysicsStep makes the level, lets it settle, and then measures Step alone. The argument
 * changes just the tiles, while the triggers and moving bodies stay the same in number. Sizes and
 * places come from the shared constants, so a change there reaches all three levels.
 */
#include "BareWorld.h"
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyJoint.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "engine/entities/World.h"
#include "engine/scene/Time.h"
#include "physics/builders/JointCreator.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "support/PhysicsLevel.h"

#include <benchmark/benchmark.h>

#include <deque>

// One step of a busy level, by the game, by our engine alone and by bare Bullet.
// The argument is the number of static meshes.
namespace Corvane::Tumbra2 {
namespace {

constexpr int TriggerCount = 200;
constexpr int BoxCount = 200;
constexpr int HingeCount = 50;
constexpr int SettlingSteps = 300;
constexpr int TilesPerRow = 50;
constexpr float TileSize = 4;
constexpr float BallRadius = 0.375f;

// Two units each way from the centre, so tiles set TileSize apart meet edge to edge.
constexpr Vector3 TileCorners[] = {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
// Both triangles wind so that (b - a) x (c - a) points up: for the first, (0, 0, 4) x (4, 0, 4) =
// (0, 16, 0).
constexpr std::uint32_t TileIndices[] = {0, 1, 2, 0, 2, 3};
constexpr Vector3 BoxSize{1, 1, 1};
// In the box's own space, half a unit beyond its edge, so a flap swings on an arm of length 1.
constexpr Vector3 FlapAnchor{0, 0, -1};

// Tiles run along x and rows along z: tile 53 is column 3 of row 1, at (12, height, 4).
Vector3 OverTile(int tile, float height)
{
    const int column = tile % TilesPerRow, row = tile / TilesPerRow;
    return {column * TileSize, height, row * TileSize};
}

/// Every tenth trigger has a box in it.
template <class Level>
void Build(Level& level, int tileCount)
{
    for (int i = 0; i < tileCount; ++i)
        level.AddTile(OverTile(i, 0));
    // Boxes take tiles 0 to 199, so trigger 10 shares tile 10 with a box, while trigger 11 goes to
    // tile 211, which has none. A trigger spans the heights 0.5 to 1.5 and so overlaps a box
    // resting at 0 to 1.
    for (int i = 0; i < TriggerCount; ++i)
        level.AddTrigger(OverTile(i % 10 == 0 ? i : BoxCount + i, 1));
    for (int i = 0; i < BoxCount; ++i)
        level.AddBox(OverTile(i, 0.5f));
    // Tiles 500 to 549 hold nothing else, and a flap hanging straight down still ends 1.5 above
    // the floor.
    for (int i = 0; i < HingeCount; ++i)
        level.AddFlap(OverTile(500 + i, 3));
    // The highest tile in use, so the argument must be at least 601 for the ball to have a floor.
    level.AddBall(OverTile(600, BallRadius));
}

class EngineLevel {
public:
    EngineLevel() { _world.AddSystem<DynamicsSystem>(_entities); }

    void AddTile(Vector3 position) { _entities.Create(LocalTransform{position}, BodyCollider{_tile}); }
    void AddBall(Vector3 position) { AddDynamic(CollisionShape::Sphere({.radius = BallRadius}), position); }
    Entity AddBox(Vector3 position) { return AddDynamic(_box, position); }
    void Step() { _world.Step(); }

    void AddTrigger(Vector3 position)
    {
        _entities.Create(LocalTransform{position}, BodyCollider{_box, {}, {CollisionResponse::Trigger}},
                         TriggerEvents{});
    }

    void AddFlap(Vector3 position)
    {
        // The box is the only body named, so the second point is given in the level's space. It is
        // where the anchor already lies, and the joint starts without strain.
        _entities.Create(JointBodies{AddBox(position)}, BodyJoint::Hinge({FlapAnchor}, {position + FlapAnchor}));
    }

private:
    Entity AddDynamic(const SharedShape& shape, Vector3 position)
    {
        return _entities.Create(LocalTransform{position},
                                BodyCollider{shape, {}, {CollisionResponse::CollideAndReport}}, BodyVelocity{},
                                BodyMass::Dynamic(shape->Mass(), 1), ContactEvents{});
    }

    // Must stay above _entities, which is initialised from it.
    World _world;
    EntityManager& _entities = _world.Entities();
    SharedShape _tile = CollisionShape::Mesh(TileCorners, TileIndices);
    SharedShape _box = CollisionShape::Box({.size = BoxSize});
};

/// The game's own bodies, with all its systems and managers.
class GameLevel {
public:
    GameLevel()
    {
        PhysicsManager::Instance()->AddPhysics();
        PhysicsManager::Instance()->StartPhysicsSimulation();
        _tile->vertices.assign(std::begin(TileCorners), std::end(TileCorners));
        _tile->subMeshes.emplace_back(std::begin(TileIndices), std::end(TileIndices));
    }

    void AddTile(Vector3 position)
    {
        PhysicsEntityCreator::CreateEntity(_entities, {}, {.pose = {position}, .collider = {.mesh = _tile}});
    }
    void AddBall(Vector3 position)
    {
        _entities.Set(AddRigid(ColliderType::Sphere, position), PlayerTag{.activated = true});
    }
    Entity AddBox(Vector3 position) { return AddRigid(ColliderType::Box, position); }
    void Step() { DefaultWorld::Get().Step(); }

    void AddTrigger(Vector3 position)
    {
        _entities.Create(LocalTransform{position},
                         BodyCollider{CollisionShape::Box({.size = BoxSize}), {}, {CollisionResponse::Trigger}},
                         TriggerEvents{}, TriggerTag{.EnableEnterEvent = true});
    }

    void AddFlap(Vector3 position)
    {
        JointData hinge;
        hinge.jointType = JointType::Hinge;
        hinge.PositionLocal = FlapAnchor;
        hinge.PositionInConnectedEntity = position + FlapAnchor;
        hinge.AxisLocal = hinge.AxisInConnectedEntity = Axis::Right;
        JointCreator::CreateJoint(hinge, {.bodyA = AddBox(position)});
    }

private:
    Entity AddRigid(ColliderType shape, Vector3 position)
    {
        PhysicsObjectData data;
        data.colliderType = shape;
        data.sphereColliderParameters.radius = BallRadius;
        data.physicsBodyType = PhysicsBodyType::Rigid;
        data.collisionLayer = CollisionLayer::RigidBody;
        const Entity body = PhysicsEntityCreator::CreateEntity(_entities, data, {.pose = {position}});
        // Each rigid body here also gets a scene object, which the other two levels do not have.
        _entities.Set(body, SyncEntityTransformTag{SceneObject::Create("Body")});
        return body;
    }

    // Declared first, so that it is set up before the members below and outlives them.
    Testing::PhysicsLevel _level;
    EntityManager& _entities = DefaultWorld::Entities();
    std::shared_ptr<Mesh> _tile = std::make_shared<Mesh>();
};

class BareLevel {
public:
    BareLevel()
    {
        for (std::size_t i = 0; i < std::size(TileIndices); i += 3)
            _triangles.addTriangle(Bare(TileCorners[TileIndices[i]]), Bare(TileCorners[TileIndices[i + 1]]),
                                   Bare(TileCorners[TileIndices[i + 2]]));
        // The shape builds its tree from the triangles in its constructor, so they must all be
        // added by now. That is why it is an optional, filled after the loop.
        _tile.emplace(&_triangles, true);
    }

    void AddTile(Vector3 position) { _bare.Add(*_tile, position, 0); }
    void AddBall(Vector3 position) { _bare.Add(_ball, position, 1); }
    btRigidBody& AddBox(Vector3 position) { return _bare.Add(_box, position, 1); }
    void Step() { _bare.Step(); }

    void AddTrigger(Vector3 position)
    {
        // This replaces the whole set of flags, so the static one has to be given again.
        _bare.Add(_box, position, 0)
            .setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    void AddFlap(Vector3 position)
    {
        // The world keeps a pointer to the hinge, and a deque does not move its elements when it
        // grows at the end.
        _bare.Dynamics().addConstraint(&_hinges.emplace_back(AddBox(position), Bare(FlapAnchor), btVector3(1, 0, 0)));
    }

private:
    btTriangleMesh _triangles;
    std::optional<btBvhTriangleMeshShape> _tile;
    // Bullet takes half the size of a box.
    btBoxShape _box{Bare(BoxSize / 2.0f)};
    btSphereShape _ball{BallRadius};
    std::deque<btHingeConstraint> _hinges;
    // Declared last, so it is destroyed first, while the shapes and hinges it points to still
    // exist.
    BareWorld _bare;
};

template <class Level>
void PhysicsStep(benchmark::State& state)
{
    Level level;
    Build(level, static_cast<int>(state.range()));
    // Untimed, so that the first contacts and the flaps' fall weigh less on the result.
    for (int step = 0; step < SettlingSteps; ++step)
        level.Step();
    for (auto _ : state)
        level.Step();
}

BENCHMARK(PhysicsStep<BareLevel>)->Arg(2'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStep<GameLevel>)->Arg(2'000)->Arg(22'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStep<EngineLevel>)->Arg(2'000)->Arg(22'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Tumbra2
