#pragma once

#include "engine/core/Math.h"
#include "engine/entities/Entity.h"

#include <vector>

/// Each step refills these buffers, in the order in which the bodies were created; while the simulation is off they
/// are empty. A pair ends without an Exit when one of its bodies is destroyed.
namespace Corvane::Engine {

enum class TouchState : std::uint8_t { Enter = 1, Stay, Exit };

/// A contact enters in the step in which it first pushes or touches, so an Enter carries the whole impact.
struct BodyContact {
    Entity other;
    TouchState state = TouchState::Enter;
    float impulse = 0;  ///< Along the normal, over the step; 0 for an Exit.
    Vector3 point;      ///< The mean of the contact's points, in world space.
    Vector3 normal;     ///< Toward the body created later; the same in the buffers of both.
};

/// Component: the body's contacts in the last step.
struct ContactEvents {
    std::vector<BodyContact> entries;
};

struct TriggerOverlap {
    Entity other;
    TouchState state = TouchState::Enter;
};

/// Component of a trigger: the kinematic and dynamic bodies that overlapped it as the last step began.
struct TriggerEvents {
    std::vector<TriggerOverlap> entries;
};

}  // namespace Corvane::Engine
