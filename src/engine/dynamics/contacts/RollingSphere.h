#pragma once

#include "engine/dynamics/contacts/SphereSweep.h"

class btDispatcher;
class btPersistentManifold;

namespace Corvane::Engine {

/// The contacts of one dynamic sphere. They are ours and not Bullet's, which catch on every seam of a road and let a
/// fast ball through a thin board. They are made anew in each step; the methods are in the order of a step.
class RollingSphere {
public:
    explicit RollingSphere(Body& body) : _body(body) {}

    void AddNeighbour(Body& other) { _neighbours.push_back(&other); }
    /// Only reads the bodies, so spheres may search at the same time.
    void FindContacts();
    void HandToSolver(btDispatcher& dispatcher);
    /// After the solver, and before the bodies move.
    void FinishImpacts();
    void TakeBack(btDispatcher& dispatcher);

private:
    /// What pushed or touched the sphere in the last step.
    struct Support {
        Entity body;
        Vector3 normal;
        float steadyImpulse = 0;
    };

    float ExpectedImpulse(const SphereContact& contact) const;
    bool ContinuesSupport(const SphereContact& contact) const;
    void MarkImpacts();
    float SpeedGainBy(const SphereContact& impact) const;

    Body& _body;
    std::vector<Body*> _neighbours;
    std::vector<SphereContact> _contacts;
    std::vector<btPersistentManifold*> _manifolds;  ///< One for each contact.
    std::vector<Support> _supports;
};

}  // namespace Corvane::Engine
