#include "engine/dynamics/joints/JointSolver.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int JointIterations = 100;  // At most; an island that has converged stops early.

}  // namespace

btScalar JointSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                 int manifoldCount, btTypedConstraint** joints, int jointCount,
                                 const btContactSolverInfo& info, btIDebugDraw* drawer, btDispatcher* dispatcher)
{
    // The contacts must iterate along with the joints, or the planks hold and the ball falls through them.
    btContactSolverInfo island = info;
    if (jointCount > 0)
        island.m_numIterations = std::max(info.m_numIterations, JointIterations);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints,
                                                           jointCount, island, drawer, dispatcher);
}

void JointSolver::convertJoints(btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info)
{
    btSequentialImpulseConstraintSolver::convertJoints(joints, jointCount, info);

    // Bullet leaves a row's softness out of its effective mass, and diverges once that exceeds 1.
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        const float share = 1 / (1 + row.m_cfm);
        row.m_rhs *= share;
        row.m_jacDiagABInv *= share;
        row.m_cfm *= share;
    }
}

}  // namespace Corvane::Engine
