#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "framework/Namespaces.h"

/// An approach toward a target, called once a frame, that runs at one speed at any frame rate and while paused.
/// `targetDeltaTime` only names the frame time for which the multiplier was tuned.
namespace Corvane::Utility::StepLerp {

inline float GetT(float targetDeltaTime, float deltaTimeMultiplier)
{
    return Clamp01(targetDeltaTime * deltaTimeMultiplier * (Time::UnscaledDeltaTime() / targetDeltaTime));
}

inline float Lerp(float a, float b, float targetDeltaTime, float multiplier)
{
    return Engine::Lerp(a, b, GetT(targetDeltaTime, multiplier));
}

inline Vector3 Lerp(Vector3 a, Vector3 b, float targetDeltaTime, float multiplier)
{
    return Engine::Lerp(a, b, GetT(targetDeltaTime, multiplier));
}

inline Quaternion Slerp(Quaternion a, Quaternion b, float targetDeltaTime, float multiplier)
{
    return Engine::Slerp(a, b, GetT(targetDeltaTime, multiplier));
}

}  // namespace Corvane::Utility::StepLerp
