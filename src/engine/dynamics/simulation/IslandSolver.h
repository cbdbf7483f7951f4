#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace Corvane::Engine {

/// A joint that remembers what its rows pushed with in the last step, so that the solver starts the next from there.
class WarmJoint : public btTypedConstraint {
public:
    using btTypedConstraint::btTypedConstraint;

private:
    friend class IslandSolver;
    std::vector<btScalar> _lastImpulses;  ///< One a row; empty before the first step.
};

/// Bullet's solver, made to hold a chain of light planks under a heavy ball, and to take soft springs.
class IslandSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info,
                        btIDebugDraw* drawer, btDispatcher* dispatcher) override;

private:
    void convertJoints(btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int bodyCount,
                                           const btContactSolverInfo& info) override;
    void WarmStart(btTypedConstraint** joints, int jointCount);
};

}  // namespace Corvane::Engine
