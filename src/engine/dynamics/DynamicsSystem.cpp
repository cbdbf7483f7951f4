/*
 * Steps the simulation and answers ray, distance and box queries about its bodies. A query starts
 * from Synchronized(), takes candidates from BodiesIn by an axis-aligned box and the caller's
 * filter, and then tests them one by one against their shapes. That second test decides, and
 * leaves at most one hit a body. Ray hits are sorted by fraction, while the other queries keep the
 * order of BodiesIn.
 */
#include "engine/dynamics/DynamicsSystem.h"

#include "engine/dynamics/simulation/BulletMath.h"
#include "engine/dynamics/simulation/Simulation.h"
#include "engine/entities/DefaultWorld.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

std::optional<RayHit> CastRayAt(Body& body, Vector3 from, Vector3 to)
{
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // The default is off by a centimetre.
    btRigidBody& rigid = body.Rigid();
    btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), &rigid, rigid.getCollisionShape(),
                                    rigid.getWorldTransform(), result);
    if (!result.hasHit())
        return std::nullopt;
    return RayHit{body.Id(), result.m_closestHitFraction, FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld))};
}

struct DeepestOverlap final : btCollisionWorld::ContactResultCallback {
    explicit DeepestOverlap(Body& body) : body(body) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // The body can be either side of the pair. Bullet's normal points from B to A, so it is
        // flipped when the body is A, and the hit's normal leads from the body toward the box in
        // both cases.
        const bool isFirst = first->getCollisionObject() == &body.Rigid();
        // Before the first hit the bar is 0: a point 0.02 away is dropped, a touching one counts.
        // Of points at -0.01 and -0.03, the second stays.
        if (point.getDistance() <= (hit ? hit->distance : 0))
            hit = {body.Id(), point.getDistance(),
                   FromBullet(isFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB),
                   FromBullet(isFirst ? -point.m_normalWorldOnB : point.m_normalWorldOnB)};
        return 0;
    }

    Body& body;
    std::optional<DistanceHit> hit;
};

}  // namespace

DynamicsSystem::DynamicsSystem(EntityManager& entities) : _simulation(std::make_unique<Simulation>(entities)) {}

// Defined here, where Simulation is a complete type, which the unique_ptr needs to delete it.
DynamicsSystem::~DynamicsSystem() = default;

DynamicsSystem& DynamicsSystem::Current()
{
    return DefaultWorld::Get().GetSystem<DynamicsSystem>();
}

void DynamicsSystem::Update(EntityManager& entities)
{
    const StepSettings* settings = entities.FindSingle<StepSettings>();
    _simulation->Step(settings ? *settings : StepSettings{});
}

std::optional<RayHit> DynamicsSystem::CastRay(Vector3 from, Vector3 to, CollisionFilter filter)
{
    const std::vector<RayHit> hits = CastRayAll(from, to, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> DynamicsSystem::CastRayAll(Vector3 from, Vector3 to, CollisionFilter filter)
{
    std::vector<RayHit> hits;
    // The ray may run down an axis, so the corners are sorted by component: (5, 1, 0) to (2, 3, 0)
    // searches from (2, 1, 0) to (5, 3, 0).
    for (Body* body : _simulation->Synchronized().BodiesIn({glm::min(from, to), glm::max(from, to)}, filter))
        if (const std::optional<RayHit> hit = CastRayAt(*body, from, to))
            hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RayHit::fraction);
    return hits;
}

std::vector<DistanceHit> DynamicsSystem::FindNear(Vector3 point, float maxDistance, CollisionFilter filter)
{
    std::vector<DistanceHit> hits;
    // The cube's corners lie further away than maxDistance, so Closest gets the limit as well.
    for (const Body* body : _simulation->Synchronized().BodiesIn({point - maxDistance, point + maxDistance}, filter))
        if (const std::optional<SurfacePoint> surface = body->Closest(point, maxDistance))
            hits.push_back({body->Id(), surface->distance, surface->position, surface->normal});
    return hits;
}

std::vector<DistanceHit> DynamicsSystem::OverlapBox(const Pose& pose, Vector3 halfExtents, CollisionFilter filter)
{
    btBoxShape shape(ToBullet(glm::abs(halfExtents)));
    // A btBoxShape keeps its outer size when its margin changes, so this only takes away the
    // rounding of its edges.
    shape.setMargin(0);
    btCollisionObject box;
    box.setCollisionShape(&shape);
    box.setWorldTransform(ToBullet(pose));
    btVector3 min, max;
    // The bounds are those of the turned box: a half extent of 1 in x and z, turned by 45 degrees
    // about y, reaches 1.41 along both.
    shape.getAabb(box.getWorldTransform(), min, max);

    std::vector<DistanceHit> hits;
    BulletWorld& world = _simulation->Synchronized();
    for (Body* body : world.BodiesIn({FromBullet(min), FromBullet(max)}, filter)) {
        DeepestOverlap overlap(*body);
        if (!body->IsTrigger())
            world.contactPairTest(&box, &body->Rigid(), overlap);
        if (overlap.hit)
            hits.push_back(*overlap.hit);
    }
    return hits;
}

}  // namespace Corvane::Engine
