/*
 * Connects the events of an item's trigger or physics body to virtual handlers that concrete
 * mechanisms override. `CheckParts` rejects an object without the needed part, and `OnCreate`
 * finds the part and subscribes the handlers through `Listen`, which can hold events back outside
 * play. The free functions at the end lead to the body, the ball or the joint behind an event, and
 * accept null where they take a pointer, so their calls can be chained without checks between.
 */
#include "gameplay/mechanisms/Executors.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerBall.h"
#include "level/components/Joint.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Trigger.h"
#include "level/items/Item.h"
#include "level/items/ItemDictionaryManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

template <class Event, class Handler>
void Listen(CallbackList<const Event&>& list, Behaviour* owner, Handler handler, bool onlyInPlay = true)
{
    // Whether the level is being played is asked at each event, not once at subscription, so a
    // listener added before play begins works as soon as it does.
    list.Add(owner, [handler = std::move(handler), onlyInPlay](const Event& event) {
        if (!onlyInPlay || LevelManager::Instance()->IsPlaying())
            handler(event);
    });
}

}  // namespace

void TriggerExecutor::CheckParts()
{
    const Item* const found = Object().Find<Item>();
    if (!found || !found->trigger)
        throw DataError("it needs an Item with a trigger");
}

void TriggerExecutor::OnCreate()
{
    item = Object().Get<Item>();
    // Binding the virtual methods through `this` reaches the overrides of the derived class; a
    // handler that it does not override does nothing.
    SetTrigger(Require(item->GetItemComponent<Trigger>()), _interest,
               std::bind_front(&TriggerExecutor::ExecuteOnTriggerEnter, this),
               std::bind_front(&TriggerExecutor::ExecuteOnTriggerStay, this),
               std::bind_front(&TriggerExecutor::ExecuteOnTriggerExit, this));
}

void TriggerExecutor::SetTrigger(Trigger& target, const TriggerInterest& interest, Handler onEnter, Handler onStay,
                                 Handler onExit)
{
    TriggerData& data = target.data;
    // The flags are written both ways, so an event outside the interest is switched off even if
    // the item's own data asked for it.
    data.triggerEnterEvent = interest.enter;
    data.triggerStayEvent = interest.stay;
    data.triggerExitEvent = interest.exit;
    if (interest.enter && onEnter)
        Listen(target.onTriggerEnter, this, std::move(onEnter), interest.onlyInPlay);
    if (interest.stay && onStay)
        Listen(target.onTriggerStay, this, std::move(onStay), interest.onlyInPlay);
    if (interest.exit && onExit)
        Listen(target.onTriggerExit, this, std::move(onExit), interest.onlyInPlay);

    // The layer flags are overwritten too: the default interest, with `Player` alone, sets the
    // first to true and the other seven to false.
    const auto detects = [&](CollisionLayer layer) { return std::ranges::count(interest.layers, layer) > 0; };
    data.triggerWithPlayer = detects(CollisionLayer::Player);
    data.triggerWithRigidBody = detects(CollisionLayer::RigidBody);
    data.triggerWithMachinery = detects(CollisionLayer::Machinery);
    data.triggerWithStaticRoad = detects(CollisionLayer::StaticRoad);
    data.triggerWithStopper = detects(CollisionLayer::Stopper);
    data.triggerWithWithoutPlayer = detects(CollisionLayer::WithoutPlayer);
    data.triggerWithOnlyPlayer = detects(CollisionLayer::OnlyPlayer);
    data.triggerWithNone = detects(CollisionLayer::None);
}

PhysicsObject* TriggerExecutor::GetPhysicsObject(const TriggerEvent& event)
{
    return ItemDictionaryManager::GetItemComponent<PhysicsObject>(event.objectId);
}

PlayerBall* TriggerExecutor::TriggerItemIsPlayer(const TriggerEvent& event)
{
    return PhysicsObjectIsPlayer(GetPhysicsObject(event));
}

void CollisionExecutor::CheckParts()
{
    const Item* const found = Object().Find<Item>();
    if (!found || !found->physicsObject)
        throw DataError("it needs an Item with a physicsObject");
}

void CollisionExecutor::OnCreate()
{
    physicsObject = &Require(Object().Get<Item>().GetItemComponent<PhysicsObject>());
    // All three kinds are subscribed whatever the body's data say; unlike `SetTrigger`, nothing
    // here switches an event on or off.
    Listen(physicsObject->onCollisionEnter, this, std::bind_front(&CollisionExecutor::ExecuteOnCollisionEnter, this));
    Listen(physicsObject->onCollisionStay, this, std::bind_front(&CollisionExecutor::ExecuteOnCollisionStay, this));
    Listen(physicsObject->onCollisionExit, this, std::bind_front(&CollisionExecutor::ExecuteOnCollisionExit, this));
}

PhysicsObject* OtherBody(const CollisionEvent& event)
{
    return ItemDictionaryManager::GetItemComponent<PhysicsObject>(event.otherId);
}

PlayerBall* PhysicsObjectIsPlayer(const PhysicsObject* body)
{
    return body ? body->item->Object().Find<PlayerBall>() : nullptr;
}

bool IsRigid(const PhysicsObject* body)
{
    return body && body->data.physicsBodyType == PhysicsBodyType::Rigid;
}

void BreakJointOf(Item* item)
{
    // A null item gives a null joint, so both missing cases end here without effect.
    if (Joint* joint = item ? item->GetItemComponent<Joint>() : nullptr)
        joint->DestroyEntity();
}

}  // namespace Corvane::Tumbra2
