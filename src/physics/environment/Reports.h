/*
 * Plain records that carry one event each from the reporting call to the moment it is used.
 * Splashes and impacts wait for the manager's next frame, damage and wetness for its next physics
 * update, and rolling contacts can also be blended between two records.
 */
#pragma once

// What the systems report to the `EnvironmentInteractManager`.

#include "framework/BallType.h"
#include "physics/events/Events.h"
#include "physics/records/PhysicsEnums.h"

namespace Corvane::Tumbra2 {

struct OnObjectEnterWaterBuffer {
    Vector3 pos;
    Quaternion rot;
    Vector3 scl;
    float volume = 0;
};

struct OnObjectCollideBuffer {
    PhysicsMaterialType materialType{};
    PhysicsMaterialType otherMaterialType{};
    Vector3 position;
    float hitImpulse = 0;
};

struct OnPlayerCollideDamageBuffer {
    BallType ballType{};
    float damage = 0;
};

struct OnPlayerReceiveWetnessBuffer {
    BallType ballType{};
    float wetnessChange = 0;
    bool kill = false;
    float damage = 0;
};

/// On how many static bodies the ball rolls, and its contacts with the first two.
struct OnPlayerRollCollideBuffer {
    int rollCount = 0;
    CollisionEvent collisionPos1;
    CollisionEvent collisionPos2;
    Vector3 playerPos1;
    Vector3 playerPos2;

    static OnPlayerRollCollideBuffer Lerp(const OnPlayerRollCollideBuffer& a, const OnPlayerRollCollideBuffer& b,
                                          float t)
    {
        // The lower count wins, so the blend claims no more contacts than both sides have: 2 and 1
        // give 1. The type and ids of the contacts come from `a`.
        return {std::min(a.rollCount, b.rollCount), CollisionEvent::Lerp(a.collisionPos1, b.collisionPos1, t),
                CollisionEvent::Lerp(a.collisionPos2, b.collisionPos2, t), Engine::Lerp(a.playerPos1, b.playerPos1, t),
                Engine::Lerp(a.playerPos2, b.playerPos2, t)};
    }
};

}  // namespace Corvane::Tumbra2
