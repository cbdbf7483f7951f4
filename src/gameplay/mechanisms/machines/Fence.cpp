/*
 * While the ball stays in the fence's own trigger, the ball's mass decides whether the fence
 * yields; in the top trigger, the fence's position decides. Leaving either trigger restores the
 * mass given in the body's parameters.
 */
#include "gameplay/mechanisms/machines/Fence.h"

#include "level/components/PhysicsObject.h"
#include "level/components/Trigger.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

constexpr float PushedAside = -0.1f;  // Its local x.

void Fence::OnCreate()
{
    TriggerExecutor::OnCreate();
    SetTrigger(Require(topItem->GetItemComponent<Trigger>()), {.stay = true, .exit = true}, nullptr,
               std::bind_front(&Fence::ExecuteOnTopTriggerStay, this),
               std::bind_front(&Fence::ExecuteOnTriggerExit, this));
}

void Fence::ExecuteOnTriggerStay(const TriggerEvent& event)
{
    // A ball of mass 2 has inverse mass 0.5 and can push; one of exactly mass 1 cannot.
    if (TriggerItemIsPlayer(event))
        SetYielding(GetPhysicsObject(event)->GetInverseMass() < 1);
}

void Fence::ExecuteOnTopTriggerStay(const TriggerEvent& event)
{
    if (TriggerItemIsPlayer(event))
        SetYielding(GetTransform().LocalPosition().x < PushedAside);
}

void Fence::ExecuteOnTriggerExit(const TriggerEvent& event)
{
    if (TriggerItemIsPlayer(event))
        SetYielding(true);
}

void Fence::SetYielding(bool yields) const
{
    PhysicsObject& body = Require(item->GetItemComponent<PhysicsObject>());
    // The default triggerdInverseMass of 0.01 amounts to a mass of 100.
    body.SetInverseMass(yields ? 1 / body.data.rigidBodyParameters.mass : triggerdInverseMass);
}

void Fence::Describe(Contract<Fence>& contract)
{
    contract.Member("triggerdInverseMass", &Fence::triggerdInverseMass).Member("topItem", &Fence::topItem);
}

}  // namespace Corvane::Tumbra2
