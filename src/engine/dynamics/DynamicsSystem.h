#pragma once

#include "engine/dynamics/BodyCollider.h"
#include "engine/entities/System.h"

#include <optional>

namespace Corvane::Engine {

class Simulation;

/// Component, on one entity at most. A world without it steps by these defaults.
struct StepSettings {
    bool isSimulating = true;  ///< While it is off, bodies exist and answer queries, but nothing moves.
    Vector3 gravity{0, -9.81f, 0};
    int solverIterations = 10;   ///< Joints, and heavy bodies on light ones, get more.
    bool multiThreaded = false;  ///< Spreads the spheres' contact search over the workers; the results are the same.

    bool operator==(const StepSettings&) const = default;
};

struct RayHit {
    Entity entity;
    float fraction = 0;  ///< Of the way from the ray's start to its end.
    Vector3 position;
    Vector3 normal;
};

struct DistanceHit {
    Entity entity;
    float distance = 0;  ///< Negative inside a solid shape.
    Vector3 position;    ///< The closest point of the body's surface.
    Vector3 normal;
};

/// Moves the bodies by one step and fills their event buffers. Its queries see the bodies as their components have
/// them now, and give one hit a body. It must join its world before the first body does.
class DynamicsSystem final : public System {
public:
    explicit DynamicsSystem(EntityManager& entities);
    ~DynamicsSystem() override;

    /// That of the default world.
    static DynamicsSystem& Current();

    void Update(EntityManager& entities) override;

    std::optional<RayHit> CastRay(Vector3 from, Vector3 to, CollisionFilter filter = {});
    /// Nearest first.
    std::vector<RayHit> CastRayAll(Vector3 from, Vector3 to, CollisionFilter filter = {});
    std::vector<DistanceHit> FindNear(Vector3 point, float maxDistance, CollisionFilter filter = {});
    /// Leaves triggers out.
    std::vector<DistanceHit> OverlapBox(const Pose& pose, Vector3 halfExtents, CollisionFilter filter = {});

private:
    std::unique_ptr<Simulation> _simulation;
};

}  // namespace Corvane::Engine
