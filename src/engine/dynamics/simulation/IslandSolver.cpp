#include "engine/dynamics/simulation/IslandSolver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <span>

namespace Corvane::Engine {
namespace {

// At most; an island that has converged stops early.
constexpr int HardIslandIterations = 100;
constexpr int JointIslandIterations = 30;
constexpr float HardMassRatio = 4;
// Of what a joint's rows took in the step before. All of it overshoots, and a hanging bridge swings.
constexpr btScalar WarmStartShare = 0.5f;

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
    // The contacts must iterate along with the joints, or the planks hold and the ball falls through them. Warm
    // started, joints between like masses hold with fewer: eight hinged planks of mass 1 part by 0.7 mm, and by 2.4 mm
    // under a rolling ball of mass 1.5. A ball of less than a quarter of a plank's mass, or of more than four times it,
    // makes the island one of unequal masses.
    btContactSolverInfo island = info;
    if (MixesHeavyAndLight({bodies, bodies + bodyCount}))
        island.m_numIterations = std::max(info.m_numIterations, HardIslandIterations);
    else if (jointCount > 0)
        island.m_numIterations = std::max(info.m_numIterations, JointIslandIterations);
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
    WarmStart(joints, jointCount);
}

/// Bullet starts each joint row from nothing, so a hanging chain has to find its own weight again in every step.
void IslandSolver::WarmStart(btTypedConstraint** joints, int jointCount)
{
    int first = 0;
    for (int j = 0; j < jointCount; ++j) {
        const int rowCount = m_tmpConstraintSizesPool[j].m_numConstraintRows;
        const auto* joint = dynamic_cast<const WarmJoint*>(joints[j]);
        if (joint && std::ssize(joint->_lastImpulses) == rowCount)
            for (int r = 0; r < rowCount; ++r) {
                btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[first + r];
                const btScalar impulse =
                    std::clamp(WarmStartShare * joint->_lastImpulses[r], row.m_lowerLimit, row.m_upperLimit);
                row.m_appliedImpulse = impulse;
                btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
                btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
                a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
                b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
            }
        first += rowCount;
    }
}

btScalar IslandSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int bodyCount,
                                                     const btContactSolverInfo& info)
{
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size();) {
        const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        auto* joint = dynamic_cast<WarmJoint*>(static_cast<btTypedConstraint*>(row.m_originalContactPoint));
        const int first = i;
        while (i < m_tmpSolverNonContactConstraintPool.size() &&
               m_tmpSolverNonContactConstraintPool[i].m_originalContactPoint == row.m_originalContactPoint)
            ++i;
        if (joint) {
            joint->_lastImpulses.clear();
            for (int r = first; r < i; ++r)
                joint->_lastImpulses.push_back(m_tmpSolverNonContactConstraintPool[r].m_appliedImpulse);
        }
    }
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, bodyCount, info);
}

}  // namespace Corvane::Engine
