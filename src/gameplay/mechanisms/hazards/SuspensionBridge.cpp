/*
 * Planks report their collisions here, and either a heavy body or a nearby explosion breaks the
 * middle joint, at most once per life. Separately, the rope points are moved on every update to
 * follow the planks, so the ropes bend with the bridge whether or not it is whole. The isBreak
 * flag links the two: it blocks a second break and stops the middle rope ends from being joined.
 */
#include "gameplay/mechanisms/hazards/SuspensionBridge.h"

#include "engine/core/NumberText.h"
#include "gameplay/LevelManager.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

// Slightly above 1/3, so that 1/3 itself, about 0.3333333, passes the strict less-than test.
constexpr float LightestInverseMassThatCrosses = 0.333334f;  // A mass of 3 breaks it.
constexpr float BlastRange = 5;
constexpr float RopeKnotFromPlankCentre = 0.125f;

void SuspensionBridge::Start()
{
    LevelManager& level = *LevelManager::Instance();
    level.onLifeStart.Add(this, [this](bool) { isBreak = false; });
    level.onTntExploded.Add(this, &SuspensionBridge::OnTntExploded);
    if (level.IsReplay()) {
        sweepA->SetActive(false);
        sweepB->SetActive(false);
    }
}

void SuspensionBridge::ExecuteOnCollisionEnter(const CollisionEvent& event)
{
    const PhysicsObject* body = OtherBody(event);
    if (isBreak || !IsRigid(body))
        return;
    if (body->GetInverseMass() < LightestInverseMassThatCrosses)
        BreakJoint();
    else
        Log::Info("SuspensionBridge Collision Mass:{}", NumberText::General(1 / body->GetInverseMass()));
}

void SuspensionBridge::OnTntExploded(Vector3 position)
{
    // The distance is taken from the bridge object's own position, not from the nearest plank.
    if (LevelManager::Instance()->IsPlaying() && !isBreak &&
        glm::distance(position, GetTransform().Position()) <= BlastRange)
        BreakJoint();
}

void SuspensionBridge::BreakJoint()
{
    BreakJointOf(jointItem.Get());
    isBreak = true;
}

void SuspensionBridge::SyncJoint()
{
    const auto knot = [this](std::size_t plank, float side) {
        return planks[plank]->transform.WorldPose() * (Axis::Forward * (side * RopeKnotFromPlankCentre));
    };
    const std::size_t last = planks.size() - 1;
    // Each half is walked from its post inward, two points per plank. At plank 3, points 7 and 8
    // of A go to the two edges of planks[3], and those of B to planks[4]. Index 0, at the post, is
    // never written.
    for (std::size_t plank = 0; plank < planks.size() / 2; ++plank) {
        jointsA[2 * plank + 1]->transform.SetPosition(knot(plank, -1));
        jointsA[2 * plank + 2]->transform.SetPosition(knot(plank, 1));
        jointsB[2 * plank + 1]->transform.SetPosition(knot(last - plank, 1));
        jointsB[2 * plank + 2]->transform.SetPosition(knot(last - plank, -1));
    }
    if (isBreak)
        return;
    // With eight planks this is halfway between the facing edges of planks 3 and 4, where both
    // ropes meet. After a break these two end points are no longer set here.
    const Vector3 middle = (knot(last / 2, 1) + knot(last / 2 + 1, -1)) / 2.0f;
    jointsA.back()->transform.SetPosition(middle);
    jointsB.back()->transform.SetPosition(middle);
}

void SuspensionBridge::Describe(Contract<SuspensionBridge>& contract)
{
    contract.Member("jointItem", &SuspensionBridge::jointItem)
        .Member("planks", &SuspensionBridge::planks)
        .Member("jointsA", &SuspensionBridge::jointsA)
        .Member("jointsB", &SuspensionBridge::jointsB)
        .Member("sweepA", &SuspensionBridge::sweepA)
        .Member("sweepB", &SuspensionBridge::sweepB);
}

void SuspensionBridgeChild::Describe(Contract<SuspensionBridgeChild>& contract)
{
    contract.Member("suspensionBridge", &SuspensionBridgeChild::suspensionBridge);
}

}  // namespace Corvane::Tumbra2
