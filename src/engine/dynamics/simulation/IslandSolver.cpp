#include "engine/dynamics/simulation/IslandSolver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <span>

namespace Corvane::Engine {
namespace {

constexpr int HardIslandIterations = 100;  // At most; an island that has converged stops early.
constexpr float HardMassRatio = 4;

bool MixesHeavyAndLight(std::span<btCollisionObject*> bodies)
{
    if (bodies.empty())
        return false;
    const auto inverseMass = [](btCollisionObject* body) { return btRigidBody::upcast(body)->getInvMass(); };
    const auto [heaviest, lightest] = std::ranges::minmax(bodies, {}, inverseMass);
    return inverseMass(lightest) > inverseMass(heaviest) * HardMassRatio;
}

}  // namespace

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** joints, int jointCount,
                                  const btContactSolverInfo& info, btIDebugDraw* drawer, btDispatcher* dispatcher)
{
    // The contacts must iterate along with the joints, or the planks hold and the ball falls through them.
    btContactSolverInfo island = info;
    if (jointCount > 0 || MixesHeavyAndLight({bodies, bodies + bodyCount}))
        island.m_numIterations = std::max(info.m_numIterations, HardIslandIterations);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints,
                                                           jointCount, island, drawer, dispatcher);
}

void IslandSolver::convertJoints(btTypedConstraint** joints, int jointCount, const btContactSolverInfo& info)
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
