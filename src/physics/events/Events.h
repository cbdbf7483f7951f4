#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// A contact, as the item `selfId` is told of it.
struct CollisionEvent {
    enum class CollisionEventType { Enter, Stay, Exit };

    CollisionEventType collisionEventType{};
    int selfId = 0;
    int otherId = 0;
    float impulse = 0;
    Vector3 contactPointPosition;
    Vector3 normal;  ///< The same for both bodies, so it may point either way.

    /// Keeps the type and the ids of `a`.
    static CollisionEvent Lerp(const CollisionEvent& a, const CollisionEvent& b, float t)
    {
        return {a.collisionEventType,
                a.selfId,
                a.otherId,
                Engine::Lerp(a.impulse, b.impulse, t),
                Engine::Lerp(a.contactPointPosition, b.contactPointPosition, t),
                Engine::Lerp(a.normal, b.normal, t)};
    }

    bool operator==(const CollisionEvent&) const = default;
};

/// The rigid body of the item `objectId` overlaps the volume of the item `triggerId`.
struct TriggerEvent {
    enum class TriggerEventType { Enter, Stay, Exit };

    int triggerId = 0;
    int objectId = 0;
    TriggerEventType triggerEventType{};

    bool operator==(const TriggerEvent&) const = default;
};

}  // namespace Corvane::Tumbra2
