#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Corvane::Engine {

/// Bullet's solver, made to hold a chain of light planks under a heavy ball, and to take soft springs.
class IslandSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info,
                        btIDebugDraw* drawer, btDispatcher* dispatcher) override;

private:
    void convertJoints(btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info) override;
};

}  // namespace Corvane::Engine
