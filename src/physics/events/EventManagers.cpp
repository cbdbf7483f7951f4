#include "physics/events/EventManagers.h"

#include "physics/Services.h"

namespace Corvane::Tumbra2 {

void CollisionEventManager::OnPhysicsUpdate()
{
    for (const CollisionEvent& event : std::exchange(_collisionEvents, {}))
        Service<ItemEvents>::Get().Deliver(event);
}

void TriggerManager::OnPhysicsUpdate()
{
    for (const TriggerEvent& event : std::exchange(_triggerEvents, {}))
        Service<ItemEvents>::Get().Deliver(event);
}

}  // namespace Corvane::Tumbra2
