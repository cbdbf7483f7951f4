#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace Corvane::Engine {

/// The axis of a rotation, times its angle in radians the shorter way round.
inline Vector3 RotationVector(Quaternion rotation)
{
    const Vector3 axis = Vector3(rotation.x, rotation.y, rotation.z) * (rotation.w < 0 ? -1.0f : 1.0f);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine) : Vector3(0);
}

}  // namespace Corvane::Engine
