#pragma once

#include "engine/dynamics/contacts/FaceContacts.h"
#include "engine/dynamics/contacts/PairContacts.h"
#include "engine/dynamics/simulation/Body.h"
#include "engine/dynamics/simulation/IslandSolver.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Corvane::Engine {

/// What Bullet's world is made of. They are a base class so that they are built before it.
struct BulletParts {
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    FaceContacts faceContacts;
    PairContacts pairContacts;
    btDbvtBroadphase broadphase;
    IslandSolver solver;
};

/// Bullet's world, opened up so that the simulation can take it through a step stage by stage.
/// Static bodies are known to the broad phase alone, so no loop of a step passes over them.
class BulletWorld final : private BulletParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld();

    void Add(Body& body);
    /// Does nothing for a body that is not in the world.
    void Remove(Body& body);
    /// The bounds of a moving body take in the way that it is about to go.
    void UpdateBounds(Body& body);
    /// Drops the contacts that Bullet has kept from earlier steps.
    void ForgetContacts(Body& body);

    std::span<Body* const> MovingBodies() const { return _moving; }
    /// In the order of their creation.
    std::vector<Body*> BodiesIn(const Bounds& bounds, CollisionFilter filter);

    /// The pairs whose bounds overlap and that can touch.
    std::span<btBroadphasePair> FindPairs();
    /// Has Bullet find the contacts of one pair.
    void Collide(btBroadphasePair& pair);
    std::span<btPersistentManifold* const> Manifolds();
    void Solve(int iterations);

private:
    void RebalanceStaticBodies();

    std::vector<Body*> _moving;
    int _unbalancedCount = 0;  ///< Static bodies added since the last rebalancing.
};

}  // namespace Corvane::Engine
