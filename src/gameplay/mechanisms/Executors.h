#pragma once

// The bases of the mechanisms. They stand on an item's object, and hear its events only while the level is played.

#include "engine/scene/Behaviour.h"
#include "physics/events/Events.h"
#include "physics/records/PhysicsEnums.h"

#include <initializer_list>

namespace Corvane::Tumbra2 {

class Item;
class PhysicsObject;
class PlayerBall;
class Trigger;

/// Which of a trigger's events are raised, and for bodies of which layers.
struct TriggerInterest {
    bool enter = false;
    bool stay = false;
    bool exit = false;
    std::vector<CollisionLayer> layers{CollisionLayer::Player};
    bool onlyInPlay = true;
};

/// A mechanism that reacts to bodies in its item's trigger volume. Its interest overrides the trigger's own flags.
class TriggerExecutor : public Behaviour {
protected:
    using Handler = std::function<void(const TriggerEvent&)>;

    explicit TriggerExecutor(TriggerInterest interest) : _interest(std::move(interest)) {}

    void CheckParts() override;
    void OnCreate() override;
    virtual void ExecuteOnTriggerEnter(const TriggerEvent&) {}
    virtual void ExecuteOnTriggerStay(const TriggerEvent&) {}
    virtual void ExecuteOnTriggerExit(const TriggerEvent&) {}

    /// Must run before the loader applies the trigger's data.
    void SetTrigger(Trigger& target, const TriggerInterest& interest, Handler onEnter, Handler onStay, Handler onExit);

    /// Of the body in the volume; null where there is none.
    static PhysicsObject* GetPhysicsObject(const TriggerEvent& event);
    /// The ball whose body is in the volume; null, which answers no, for any other body or none.
    static PlayerBall* TriggerItemIsPlayer(const TriggerEvent& event);

    Ref<Item> item;

private:
    TriggerInterest _interest;
};

/// A mechanism that reacts to the contacts of its item's body, of the kinds that the body's data enable.
class CollisionExecutor : public Behaviour {
protected:
    void CheckParts() override;
    void OnCreate() override;
    virtual void ExecuteOnCollisionEnter(const CollisionEvent&) {}
    virtual void ExecuteOnCollisionStay(const CollisionEvent&) {}
    virtual void ExecuteOnCollisionExit(const CollisionEvent&) {}

    PhysicsObject* physicsObject = nullptr;
};

/// The other body of a contact; null where its item is gone.
PhysicsObject* OtherBody(const CollisionEvent& event);
/// The ball of that body; null, which answers no, for another body or none.
PlayerBall* PhysicsObjectIsPlayer(const PhysicsObject* body);
/// False for none, and for a static or kinematic one.
bool IsRigid(const PhysicsObject* body);
/// Breaks the item's joint, where there is an item and it has one. The next life builds it again.
void BreakJointOf(Item* item);

}  // namespace Corvane::Tumbra2
