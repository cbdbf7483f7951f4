#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <cmath>

namespace Corvane::Utility::Math {

inline Vector3 Vector3Multiply(Vector3 value1, Vector3 value2)
{
    return value1 * value2;
}

/// The largest component that is a number.
inline float GetMax(Vector3 value)
{
    return std::fmax(std::fmax(value.x, value.y), value.z);
}

inline float GetCubeDiagonal(Vector3 size)
{
    return glm::length(size);
}

}  // namespace Corvane::Utility::Math
