#pragma once

// The game's systems, in the order in which they run. `AfterPhysicsUpdateSystem` has a header of its own.

#include "engine/entities/System.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

// Before the bodies move.

/// Pushes and spins the ball the way the player steers.
struct PlayerMovementSystem final : System {
    PlayerMovementSystem();
    void Update(EntityManager& entities) override;
};

/// Pumps the input, unless the frame does.
struct BeforePhysicsUpdateSystem final : System {
    BeforePhysicsUpdateSystem();
    void Update(EntityManager& entities) override;
};

// After they have moved.

/// Reports the ball's hard hits.
struct CollisionDamageSystem final : System {
    CollisionDamageSystem();
    void Update(EntityManager& entities) override;
};

/// Reports the hits of every rigid body, and what the ball rolls on.
struct RoadCollisionAudioSystem final : System {
    RoadCollisionAudioSystem();
    void Update(EntityManager& entities) override;
};

/// Keeps the velocities by which the next step judges its hits.
struct LastVelocitySystem final : System {
    LastVelocitySystem();
    void Update(EntityManager& entities) override;
};

/// Raises the contact events that items ask for.
struct CollisionSystem final : System {
    CollisionSystem();
    void Update(EntityManager& entities) override;
};

/// Lifts what is in water, and soaks the ball.
struct WaterBuoyancySystem final : System {
    WaterBuoyancySystem();
    void Update(EntityManager& entities) override;
};

/// Pushes what is in a force field or above a fan.
struct ForceFieldSystem final : System {
    ForceFieldSystem();
    void Update(EntityManager& entities) override;
};

/// Turns sprung bodies back toward their angle.
struct RotationSpringJointSystem final : System {
    RotationSpringJointSystem();
    void Update(EntityManager& entities) override;
};

/// Swings the moving roads.
struct SimpleMovingRoadSystem final : System {
    SimpleMovingRoadSystem();
    void Update(EntityManager& entities) override;
};

/// Raises the trigger events that items ask for.
struct TriggerSystem final : System {
    TriggerSystem();
    void Update(EntityManager& entities) override;
};

/// Reports splashes and wading.
struct WaterSurfaceSystem final : System {
    WaterSurfaceSystem();
    void Update(EntityManager& entities) override;
};

/// Puts back the held bodies that were only nudged.
struct ForceThresholdSystem final : System {
    ForceThresholdSystem();
    void Update(EntityManager& entities) override;
};

/// Moves objects to where their bodies are.
struct SyncEntityTransformSystem final : System {
    SyncEntityTransformSystem();
    void Update(EntityManager& entities) override;
};

// After the game has had its turn.

/// Resumes what waits for this step.
struct TimerTickSystem final : System {
    TimerTickSystem();
    void Update(EntityManager& entities) override;
};

/// Destroys the entities that have a `DestroyTag`.
struct DestroySystem final : System {
    DestroySystem();
    void Update(EntityManager& entities) override;
};

}  // namespace Corvane::Tumbra2
