#include "physics/events/EventManagers.h"

#include "physics/Services.h"

namespace Corvane::Tumbra2 {
namespace {

/// One receiver that fails costs its own event, not the rest of the step's.
template <class Event>
void DeliverGuarded(const Event& event, int itemId)
{
    try {
        Service<ItemEvents>::Get().Deliver(event);
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("the delivery of an event to item {}", itemId));
    }
}

}  // namespace

void CollisionEventManager::OnPhysicsUpdate()
{
    for (const CollisionEvent& event : std::exchange(_collisionEvents, {}))
        DeliverGuarded(event, event.selfId);
}

void TriggerManager::OnPhysicsUpdate()
{
    for (const TriggerEvent& event : std::exchange(_triggerEvents, {}))
        DeliverGuarded(event, event.triggerId);
}

}  // namespace Corvane::Tumbra2
