#include "BareWorld.h"
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "engine/entities/World.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

// One step of ten crates, each on a straight road of its own, held at a speed along it or standing still; by our
// engine and by bare Bullet, whose contacts of a box with a triangle are the ones the engine's are measured against.
// The arguments are the length of the road's pieces and the crates' speed, both in centimetres.
namespace Corvane::Engine {
namespace {

constexpr int CrateCount = 10;
constexpr float CrateSize = 0.8f;
constexpr float CrateMass = 1;
constexpr float CrateFriction = 0.2f;  // A crate's grip on stone.
constexpr float RoadLength = 30;
constexpr float RoadWidth = 3;
constexpr float RoadThickness = 0.5f;
constexpr float RimWidth = 0.15f;  // The game's roads have a strip down each side of the floor, in its plane.
constexpr float LaneSpacing = 4;
constexpr float Start = 1.5f;       ///< Where a crate stands on its road, and goes back to near the road's end.
constexpr int SettlingSteps = 100;  ///< Before the crates are sent off.
constexpr float LeastStraying =
    0.05f;  ///< Metres. A crate so far above or below its height at rest has tipped or fallen.

/// The corners of a road piece as the game makes one: a slab whose top is the floor between two rims, with its ends
/// closed. In the order (a, b, c) of triangles that face out.
std::vector<std::array<Vector3, 3>> RoadPiece(float length)
{
    const float top = 0, bottom = -RoadThickness, side = RoadWidth / 2;
    std::vector<std::array<Vector3, 3>> triangles;
    const auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {  // Facing the side of (b - a) x (c - a).
        triangles.push_back({a, b, c});
        triangles.push_back({a, c, d});
    };
    for (const auto& [left, right] :
         {std::pair{-side, RimWidth - side}, {RimWidth - side, side - RimWidth}, {side - RimWidth, side}})
        quad({left, top, 0}, {left, top, length}, {right, top, length}, {right, top, 0});
    quad({-side, bottom, 0}, {side, bottom, 0}, {side, bottom, length}, {-side, bottom, length});
    quad({-side, bottom, 0}, {-side, bottom, length}, {-side, top, length}, {-side, top, 0});
    quad({side, bottom, 0}, {side, top, 0}, {side, top, length}, {side, bottom, length});
    quad({-side, bottom, 0}, {-side, top, 0}, {side, top, 0}, {side, bottom, 0});
    quad({-side, bottom, length}, {side, bottom, length}, {side, top, length}, {-side, top, length});
    return triangles;
}

Vector3 Lane(int crate)
{
    return {crate * LaneSpacing, 0, 0};
}

class EngineCrates {
public:
    explicit EngineCrates(float pieceLength)
    {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
        for (const auto& triangle : RoadPiece(pieceLength))
            for (const Vector3& corner : triangle) {
                indices.push_back(static_cast<std::uint32_t>(vertices.size()));
                vertices.push_back(corner);
            }
        const SharedShape piece = CollisionShape::Mesh(vertices, indices);
        const SharedShape crate = CollisionShape::Box({.size = Vector3(CrateSize)});
        const SurfaceMaterial material{.friction = CrateFriction};
        for (int i = 0; i < CrateCount; ++i) {
            for (float z = 0; z < RoadLength; z += pieceLength)
                _entities.Create(LocalTransform{Lane(i) + Vector3(0, 0, z)}, BodyCollider{piece, {}, material});
            _crates.push_back(_entities.Create(LocalTransform{Lane(i) + Vector3(0, CrateSize / 2, Start)},
                                               BodyCollider{crate, {}, material}, BodyVelocity{},
                                               BodyMass::Dynamic(crate->Mass(), CrateMass), ContactEvents{}));
        }
    }

    void Step(float speed)
    {
        for (const Entity crate : _crates) {
            if (speed > 0)
                _entities.Edit<BodyVelocity>(crate).linear.z = speed;
            if (_entities.Get<LocalTransform>(crate).position.z > RoadLength - Start)
                _entities.Edit<LocalTransform>(crate).position.z = Start;
        }
        _world.Step();
    }

    int OnTheRoad() const
    {
        return static_cast<int>(std::ranges::count_if(_crates, [&](Entity crate) {
            return std::abs(_entities.Get<LocalTransform>(crate).position.y - CrateSize / 2) < LeastStraying;
        }));
    }

private:
    World _world;
    EntityManager& _entities = _world.Entities();
    DynamicsSystem& _dynamics = _world.AddSystem<DynamicsSystem>(_entities);
    std::vector<Entity> _crates;
};

class BareCrates {
public:
    explicit BareCrates(float pieceLength)
    {
        for (const auto& [a, b, c] : RoadPiece(pieceLength))
            _triangles.addTriangle(Bare(a), Bare(b), Bare(c));
        _piece.emplace(&_triangles, true);
        for (int i = 0; i < CrateCount; ++i) {
            for (float z = 0; z < RoadLength; z += pieceLength)
                _bare.Add(*_piece, Lane(i) + Vector3(0, 0, z), 0).setFriction(CrateFriction);
            // Kept upright and at its height: Bullet's own contacts let a sliding box sink and trip at the seams, and
            // it would soon leave its road. It still meets the road, and its contacts are searched and solved.
            _crates.push_back(&_bare.Add(_crate, Lane(i) + Vector3(0, CrateSize / 2, Start), CrateMass));
            _crates.back()->setFriction(CrateFriction);
            _crates.back()->setAngularFactor(0);
            _crates.back()->setLinearFactor({1, 0, 1});
        }
    }

    void Step(float speed)
    {
        for (btRigidBody* crate : _crates) {
            if (speed > 0)
                crate->setLinearVelocity({crate->getLinearVelocity().x(), crate->getLinearVelocity().y(), speed});
            if (btTransform& place = crate->getWorldTransform(); place.getOrigin().z() > RoadLength - Start)
                place.getOrigin().setZ(Start);
        }
        _bare.Step();
    }

    int OnTheRoad() const
    {
        return static_cast<int>(std::ranges::count_if(_crates, [](const btRigidBody* crate) {
            return std::abs(crate->getWorldTransform().getOrigin().y() - CrateSize / 2) < LeastStraying;
        }));
    }

private:
    btTriangleMesh _triangles;
    std::optional<btBvhTriangleMeshShape> _piece;
    btBoxShape _crate{Bare(Vector3(CrateSize / 2))};
    std::vector<btRigidBody*> _crates;
    BareWorld _bare;
};

template <class Crates>
void SlidingCrates(benchmark::State& state)
{
    const float pieceLength = static_cast<float>(state.range(0)) / 100;
    const float speed = static_cast<float>(state.range(1)) / 100;
    Crates crates(pieceLength);
    for (int step = 0; step < SettlingSteps; ++step)
        crates.Step(0);
    for (auto _ : state)
        crates.Step(speed);
    state.counters["on the road"] = crates.OnTheRoad();
}

constexpr std::int64_t PieceLengths[] = {100, 300, 3'000};  // The last is one piece for the whole road.
constexpr std::int64_t Speeds[] = {0, 200};

BENCHMARK(SlidingCrates<EngineCrates>)
    ->ArgsProduct({{std::begin(PieceLengths), std::end(PieceLengths)}, {std::begin(Speeds), std::end(Speeds)}})
    ->ArgNames({"piece cm", "cm/s"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SlidingCrates<BareCrates>)
    ->ArgsProduct({{std::begin(PieceLengths), std::end(PieceLengths)}, {std::begin(Speeds), std::end(Speeds)}})
    ->ArgNames({"piece cm", "cm/s"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvane::Engine
