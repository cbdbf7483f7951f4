/*
 * Turns the contacts and overlaps recorded on entities into events for the collision and trigger
 * managers. Both systems pass the touch state through the same filter, which yields an event type
 * only if the listener asked for that state. Collisions are reported to either body that wants
 * them, while triggers report just the rigid bodies that overlap them. The buffers are read and
 * not changed here.
 */
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "physics/Components.h"
#include "physics/events/EventManagers.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

/// The event for that state, if it is among those that are wanted.
template <class EventType>
std::optional<EventType> WantedEvent(TouchState state, bool enter, bool stay, bool exit)
{
    // An unwanted state gives an empty optional, which callers take as nothing to raise.
    const auto when = [](bool isWanted, EventType type) { return isWanted ? std::optional(type) : std::nullopt; };
    switch (state) {
    case TouchState::Enter: return when(enter, EventType::Enter);
    case TouchState::Stay: return when(stay, EventType::Stay);
    case TouchState::Exit: return when(exit, EventType::Exit);
    }
    // Reached only by a value outside the three states. `CollisionSystem` catches this for each
    // contact, whereas `TriggerSystem` has no catch of its own.
    throw OutOfRangeError("state", state);
}

void CheckCollide(const BodyContact& contact, const PhysicsCollisionData& wanted, int selfId, int otherId)
{
    // The listener's ID goes first and its partner's second. Impulse, point and normal are passed
    // on as recorded, whichever side listens.
    if (const auto type = WantedEvent<CollisionEvent::CollisionEventType>(
            contact.state, wanted.enableEnterEvent, wanted.enableStayEvent, wanted.enableExitEvent))
        CollisionEventManager::Instance()->OnCollisionEventRaise(
            {*type, selfId, otherId, contact.impulse, contact.point, contact.normal});
}

/// Where both bodies ask for events, both buffers raise them for both: each item hears of the contact twice.
void RaiseContact(const EntityManager& entities, Entity body, const PhysicsCollisionData& wanted,
                  const BodyContact& contact)
{
    const int bodyId = entities.Get<PhysicsObjectTag>(body).ID;
    const int partnerId = entities.Get<PhysicsObjectTag>(contact.other).ID;
    // The partner's wishes are looked up separately, as it may have none. If body 7 wants enter
    // events and partner 9 wants nothing, a new contact raises a single event, with 7 first and 9
    // second.
    if (const auto* partnerWants = entities.Find<PhysicsCollisionData>(contact.other))
        CheckCollide(contact, *partnerWants, partnerId, bodyId);
    CheckCollide(contact, wanted, bodyId, partnerId);
}

}  // namespace

CollisionSystem::CollisionSystem()
{
    RunAfter<RoadCollisionAudioSystem>();
    RunBefore<DestroySystem>();
    RunWhileAny<LevelManagerTag>();
}

void CollisionSystem::Update(EntityManager& entities)
{
    entities.Each<const PhysicsCollisionData, const ContactEvents>(
        [&](Entity body, const PhysicsCollisionData& wanted, const ContactEvents& contacts) {
            for (const BodyContact& contact : contacts.entries) {
                // The guard is inside the loop, so a contact that fails is logged and the rest of
                // the buffer still goes out. If the partner's event throws, the body's own event
                // for that contact is skipped.
                try {
                    RaiseContact(entities, body, wanted, contact);
                } catch (const std::exception& error) {
                    Log::Info("{}", ErrorText(error));
                }
            }
        });
}

TriggerSystem::TriggerSystem()
{
    RunAfter<DynamicsSystem, WaterBuoyancySystem>();
    RunWhileAny<LevelManagerTag>();
}

void TriggerSystem::Update(EntityManager& entities)
{
    entities.Each<const TriggerTag, const TriggerEvents>(
        [&](Entity, const TriggerTag& trigger, const TriggerEvents& overlaps) {
            for (const TriggerOverlap& overlap : overlaps.entries) {
                const auto type = WantedEvent<TriggerEvent::TriggerEventType>(
                    overlap.state, trigger.EnableEnterEvent, trigger.EnableStayEvent, trigger.EnableExitEvent);
                // A body without `RigidbodyData` raises nothing, whatever the trigger asks for.
                // The event carries the ID from that component, not the one in `PhysicsObjectTag`
                // that collisions use.
                if (const auto* rigid = entities.Find<RigidbodyData>(overlap.other); rigid && type)
                    TriggerManager::Instance()->OnTriggered({trigger.TriggerId, rigid->id, *type});
            }
        });
}

}  // namespace Corvane::Tumbra2
