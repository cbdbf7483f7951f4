#pragma once

#include <cstdint>
#include <functional>

namespace Corvane::Utility::EasingFunction {

// clang-format off
enum class EaseType : std::uint8_t {
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
    EaseInCubic,   EaseOutCubic,   EaseInOutCubic,
    EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
    EaseInQuint,   EaseOutQuint,   EaseInOutQuint,
    EaseInSine,    EaseOutSine,    EaseInOutSine,
    EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
    EaseInCirc,    EaseOutCirc,    EaseInOutCirc,
    Linear,        Spring,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce,
    EaseInBack,    EaseOutBack,    EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

/// Goes from `start` to `end` as `value` goes from 0 to 1. Only `Linear` and `Spring` clamp `value`.
using Function = std::function<float(float start, float end, float value)>;

/// Both are empty for a value that is no `EaseType`.
Function GetEasingFunction(EaseType type);
/// The slope of the curve with respect to `value`.
Function GetEasingFunctionDerivative(EaseType type);

/// The curve from 0 to 1.
float Evaluate(EaseType type, float value);

}  // namespace Corvane::Utility::EasingFunction
