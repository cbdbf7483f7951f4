#pragma once

#include "framework/Singleton.h"
#include "physics/events/Events.h"

// Each gathers a step's events, and hands them to their items after the step.
// A receiver that throws is logged, and the other events still reach theirs.
namespace Corvane::Tumbra2 {

class CollisionEventManager final : public Singleton<CollisionEventManager> {
public:
    void OnCollisionEventRaise(const CollisionEvent& event) { _collisionEvents.push_back(event); }
    void OnPhysicsUpdate();

private:
    std::vector<CollisionEvent> _collisionEvents;
};

class TriggerManager final : public Singleton<TriggerManager> {
public:
    void OnTriggered(const TriggerEvent& event) { _triggerEvents.push_back(event); }
    void OnPhysicsUpdate();

private:
    std::vector<TriggerEvent> _triggerEvents;
};

}  // namespace Corvane::Tumbra2
