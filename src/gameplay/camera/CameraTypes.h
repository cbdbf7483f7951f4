#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::Camera {

enum class CameraMode { FourDirectional, FreeLook, FirstPerson };

inline void Describe(EnumContract<CameraMode>& contract)
{
    contract.Values({"FourDirectional", "FreeLook", "FirstPerson"});
}

/// Yaws of 0, 90, 180 and 270 degrees. North looks along +z, and West along +x.
enum class CameraDirection { North, West, South, East };

constexpr float GetCameraAngleWithDirection(CameraDirection direction)
{
    return direction > CameraDirection::North && direction <= CameraDirection::East
               ? 90.0f * static_cast<float>(direction)
               : 0;
}

/// The nearest direction to a yaw in [0, 360). Halfway between two, the lower one.
constexpr CameraDirection CalculateDirection(float yaw)
{
    for (const CameraDirection direction : {CameraDirection::West, CameraDirection::South, CameraDirection::East})
        if (const float off = yaw - GetCameraAngleWithDirection(direction); off > -45 && off <= 45)
            return direction;
    return CameraDirection::North;
}

inline Quaternion Yaw(float degrees)
{
    return AngleAxis(degrees, Axis::Up);
}

}  // namespace Corvane::Tumbra2::Camera
