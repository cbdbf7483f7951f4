/*
 * Opens Bullet's world to the separate stages of a step: it keeps bodies in the broad phase, finds
 * the pairs that can touch, collides them and solves the islands. Moving bodies become Bullet
 * collision objects and are listed in `_moving`, while static ones get only a broad phase proxy.
 * Solve works on contacts found before it, so a step calls FindPairs, Collide and Solve in that
 * order.
 */
#include "engine/dynamics/simulation/BulletWorld.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/BulletMath.h"
#include "engine/scene/Time.h"

#include <BulletCollision/Gimpact/btGImpactCollisionAlgorithm.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int MostUnbalancedBodies = 512;

Bounds SweptBounds(const Body& body)
{
    const Bounds bounds = body.WorldBounds();
    const Vector3 sweep = (body.VelocityAt(bounds.Center()) + body.GravityGain()) * Time::FixedDeltaTime;
    // The box grows only towards where the body is going: a sweep of (0.2, -0.1, 0) shifts max.x
    // by 0.2 and min.y by -0.1. The skin then widens all six sides, even for a body at rest.
    return {bounds.min + glm::min(sweep, Vector3(0)) - ContactSkin,
            bounds.max + glm::max(sweep, Vector3(0)) + ContactSkin};
}

struct StaticBodyCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override
    {
        if (Body& body = Body::Of(*proxy); !body.IsMoving())
            bodies.push_back(&body);
        return true;
    }

    std::vector<Body*> bodies;
};

}  // namespace

bool BulletParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const
{
    const Body& a = Body::Of(*first);
    const Body& b = Body::Of(*second);
    if (!a.Collider().filter.Meets(b.Collider().filter))
        return false;
    // A trigger pairs only with a moving body that is not itself a trigger.
    if (a.IsTrigger() || b.IsTrigger())
        return a.IsTrigger() != b.IsTrigger() && (a.IsTrigger() ? b : a).IsMoving();
    // Two solid bodies need a dynamic one among them, since the solver can push neither static nor
    // kinematic ones.
    return a.IsDynamic() || b.IsDynamic();
}

BulletWorld::BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration)
{
    btGImpactCollisionAlgorithm::registerAlgorithm(&dispatcher);
    faceContacts.RegisterWith(dispatcher);
    pairContacts.RegisterWith(dispatcher);
    getPairCache()->setOverlapFilterCallback(&filter);

    btContactSolverInfo& info = getSolverInfo();
    info.m_timeStep = Time::FixedDeltaTime;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = 0;  // Pushing a body out of another must never give it speed.
    info.m_restitutionVelocityThreshold = LeastBounceSpeed;
    info.m_minimumSolverBatchSize = 1;  // Each island by itself, for as many iterations as it needs.
    info.m_leastSquaresResidualThreshold = 1e-6f;
    getDispatchInfo().m_timeStep = Time::FixedDeltaTime;
}

void BulletWorld::Add(Body& body)
{
    btRigidBody& rigid = body.Rigid();
    // Bullet gives island tags only to objects in its own list. Static bodies are not in it, so
    // they keep this tag, which stands for no island.
    rigid.setIslandTag(-1);
    rigid.forceActivationState(body.IsMoving() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (body.IsMoving()) {
        addCollisionObject(&rigid);
        _moving.push_back(&body);
    } else {
        const Bounds bounds = body.WorldBounds();
        rigid.setBroadphaseHandle(broadphase.createProxy(
            ToBullet(bounds.min), ToBullet(bounds.max), rigid.getCollisionShape()->getShapeType(), &rigid,
            btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &dispatcher));
        // Of 1200 static bodies added in a row, the 512th and the 1024th set off a rebalancing,
        // and 176 stay counted.
        if (++_unbalancedCount == MostUnbalancedBodies)
            RebalanceStaticBodies();
    }
}

/// The broad phase does not balance its trees as they grow. Pieces that come in the order of a course would each hang
/// below the one before, and every insertion and query would walk that whole chain.
void BulletWorld::RebalanceStaticBodies()
{
    constexpr int LeavesPerCluster = 4;  // Pairing them up takes cubic time.
    // What has stood still through all stages passes into the tree of the fixed bodies.
    for (int stage = 0; stage < btDbvtBroadphase::STAGECOUNT; ++stage)
        computeOverlappingPairs();
    broadphase.m_sets[btDbvtBroadphase::FIXED_SET].optimizeTopDown(LeavesPerCluster);
    _unbalancedCount = 0;
}

void BulletWorld::Remove(Body& body)
{
    btRigidBody& rigid = body.Rigid();
    // This must choose the same branch as Add did, so a body has to be removed before it changes
    // between static and moving.
    if (body.IsMoving()) {
        btCollisionWorld::removeCollisionObject(&rigid);
        std::erase(_moving, &body);
    } else if (rigid.getBroadphaseHandle()) {
        broadphase.destroyProxy(rigid.getBroadphaseHandle(), &dispatcher);
        rigid.setBroadphaseHandle(nullptr);
    }
}

void BulletWorld::UpdateBounds(Body& body)
{
    const Bounds bounds = body.IsMoving() ? SweptBounds(body) : body.WorldBounds();
    broadphase.setAabb(body.Rigid().getBroadphaseHandle(), ToBullet(bounds.min), ToBullet(bounds.max), &dispatcher);
}

void BulletWorld::ForgetContacts(Body& body)
{
    // This frees the collision algorithms cached for the body's pairs, with the manifolds they
    // own. The pairs themselves stay, and the next Collide starts them afresh.
    getPairCache()->cleanProxyFromPairs(body.Rigid().getBroadphaseHandle(), &dispatcher);
}

std::vector<Body*> BulletWorld::BodiesIn(const Bounds& bounds, CollisionFilter queryFilter)
{
    const btVector3 min = ToBullet(bounds.min), max = ToBullet(bounds.max);
    StaticBodyCollector found;
    broadphase.aabbTest(min, max, found);
    for (Body* body : _moving)  // The broad phase has these where they were before the step.
        if (const Bounds own = body->WorldBounds();
            TestAabbAgainstAabb2(min, max, ToBullet(own.min), ToBullet(own.max)))
            found.bodies.push_back(body);

    std::erase_if(found.bodies, [&](const Body* body) { return !queryFilter.Meets(body->Collider().filter); });
    std::ranges::sort(found.bodies, {}, &Body::Id);
    // A plain return would copy the vector, because it is a member of a local and not a local
    // itself.
    return std::move(found.bodies);
}

std::span<btBroadphasePair> BulletWorld::FindPairs()
{
    computeOverlappingPairs();
    const int count = getPairCache()->getNumOverlappingPairs();
    return {count > 0 ? getPairCache()->getOverlappingPairArrayPtr() : nullptr, static_cast<std::size_t>(count)};
}

void BulletWorld::Collide(btBroadphasePair& pair)
{
    // The pair keeps the algorithm that its first call creates, which is how contacts last from
    // one step to the next.
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, getDispatchInfo());
}

std::span<btPersistentManifold* const> BulletWorld::Manifolds()
{
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void BulletWorld::Solve(int iterations)
{
    // The count is a floor, not a limit: IslandSolver raises 10 to 30 for an island with joints,
    // and to 100 for one that mixes heavy and light bodies.
    getSolverInfo().m_numIterations = std::max(iterations, 1);
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
}

}  // namespace Corvane::Engine
