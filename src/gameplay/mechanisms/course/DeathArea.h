#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A volume that ends the ball's life, and destroys other bodies that fall into it.
class DeathArea final : public TriggerExecutor {
public:
    bool onlyDestroyPlayer = false;

    DeathArea() : TriggerExecutor({.enter = true, .layers = {CollisionLayer::Player, CollisionLayer::RigidBody}}) {}

    static void Describe(Contract<DeathArea>& contract);

private:
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
};

/// A solid body whose touch does the same.
class DeathPhysicsObject final : public CollisionExecutor {
public:
    bool useDamage = true;  ///< The ball breaks, rather than just fading out.

    static void Describe(Contract<DeathPhysicsObject>& contract);

private:
    void ExecuteOnCollisionEnter(const CollisionEvent& event) override;
};

/// Marks the object under which a level keeps its death areas.
class DeathAreasController final : public Behaviour {};

}  // namespace Corvane::Tumbra2
