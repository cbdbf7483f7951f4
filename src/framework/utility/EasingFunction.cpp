/*
 * Holds a table of easing curves, each a plain function that returns both its value and its slope
 * at a point from 0 to 1. Only ease-in forms are written out, apart from the bounce, which is
 * written as an ease out, and the line and spring, which have no variants. `Mirror` and `InOut`
 * derive the rest at compile time. The public functions look up a curve by its `EaseType`, so the
 * table must keep the enumeration's order.
 */
#include "framework/utility/EasingFunction.h"

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <cmath>

namespace Corvane::Utility::EasingFunction {
namespace {

constexpr float NaturalLogOf2 = 0.6931472f;
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = Overshoot * 1.525f;

/// A point of a curve that runs from 0 to 1.
struct Sample {
    float value;
    float slope;
};

using UnitCurve = Sample (*)(float);

template <int Exponent>
Sample Power(float v)
{
    const float lower = std::pow(v, static_cast<float>(Exponent - 1));
    return {lower * v, Exponent * lower};
}

Sample Sine(float v)
{
    return {1 - std::cos(v * Pi / 2), Pi / 2 * std::sin(v * Pi / 2)};
}

Sample Expo(float v)
{
    // This is 1/1024 at 0 rather than 0, and exactly 1 at 1.
    const float value = std::exp2(10 * (v - 1));
    return {value, 10 * NaturalLogOf2 * value};
}

Sample Circ(float v)
{
    // Real only for `v` from -1 to 1. The slope grows without bound towards 1.
    const float root = std::sqrt(1 - v * v);
    return {1 - root, v / root};
}

Sample Line(float v)
{
    return {Clamp01(v), 1};
}

Sample Spring(float v)
{
    const float w = Clamp01(v);
    const float rest = 1 - w;
    const float phase = Pi * w * (0.2f + 2.5f * w * w * w);
    const float wave = std::sin(phase) * std::pow(rest, 2.2f) + w;
    // The product rule on `wave`, where 0.2 + 10 * w^3 comes from the derivative of `phase`. A
    // change to the constants above must be carried over here.
    const float waveSlope = Pi * (0.2f + 10 * w * w * w) * std::pow(rest, 2.2f) * std::cos(phase) -
                            2.2f * std::pow(rest, 1.2f) * std::sin(phase) + 1;
    const float gain = 1 + 1.2f * rest;
    return {wave * gain, waveSlope * gain - 1.2f * wave};
}

Sample BounceOut(float v)
{
    constexpr float Span = 2.75f;
    // A parabola with its lowest point at `middle` / 2.75. Neighbouring arcs meet at height 1: at
    // v = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    const auto arc = [v](float middle, float lowest) {
        const float u = v - middle / Span;
        return Sample{Span * Span * u * u + lowest, 2 * Span * Span * u};
    };
    if (v < 1 / Span)
        return arc(0, 0);
    if (v < 2 / Span)
        return arc(1.5f, 0.75f);
    return v < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

template <const float& Pull>
Sample Back(float v)
{
    // Negative while v is below Pull / (Pull + 1), about 0.63 for `Overshoot`; this is the pull
    // back before the start.
    return {v * v * ((Pull + 1) * v - Pull), v * (3 * (Pull + 1) * v - 2 * Pull)};
}

Sample Elastic(float v)
{
    constexpr float Period = 0.3f;
    const Sample swell = Expo(v);
    const float phase = (v - 1) * 2 * Pi / Period;
    // The exponential would leave about -0.0005 at 0, so the start is set to 0 exactly.
    return {v == 0 ? 0 : swell.value * std::cos(phase),
            swell.slope * std::cos(phase) - swell.value * std::sin(phase) * 2 * Pi / Period};
}

/// The same motion backwards in time: an ease in becomes an ease out.
template <UnitCurve Ease>
Sample Mirror(float v)
{
    const Sample sample = Ease(1 - v);
    // The slope keeps its sign, because time and value are both reversed.
    return {1 - sample.value, sample.slope};
}

template <UnitCurve In>
Sample InOut(float v)
{
    const Sample half = v < 0.5f ? In(2 * v) : Mirror<In>(2 * v - 1);
    // Halving the value and doubling the speed cancel out in the slope. For `Power<2>` at 0.75,
    // the mirrored half gives 0.75, so the value is 0.5 + 0.375 = 0.875 and the slope 1.
    return {(v < 0.5f ? 0 : 0.5f) + half.value / 2, half.slope};
}

// clang-format off
constexpr UnitCurve Curves[] = {
    Power<2>,          Mirror<Power<2>>,        InOut<Power<2>>,
    Power<3>,          Mirror<Power<3>>,        InOut<Power<3>>,
    Power<4>,          Mirror<Power<4>>,        InOut<Power<4>>,
    Power<5>,          Mirror<Power<5>>,        InOut<Power<5>>,
    Sine,              Mirror<Sine>,            InOut<Sine>,
    Expo,              Mirror<Expo>,            InOut<Expo>,
    Circ,              Mirror<Circ>,            InOut<Circ>,
    Line,              Spring,
    Mirror<BounceOut>, BounceOut,               InOut<Mirror<BounceOut>>,
    Back<Overshoot>,   Mirror<Back<Overshoot>>, InOut<Back<InOutOvershoot>>,
    Elastic,           Mirror<Elastic>,         InOut<Elastic>,
};
// clang-format on

}  // namespace

Function GetEasingFunction(EaseType type)
{
    // Compares with the last enumerator, so one added after it needs this bound moved, here and in
    // the derivative.
    if (type > EaseType::EaseInOutElastic)
        return {};
    return [type](float start, float end, float value) { return LerpUnclamped(start, end, Evaluate(type, value)); };
}

Function GetEasingFunctionDerivative(EaseType type)
{
    if (type > EaseType::EaseInOutElastic)
        return {};
    return [type](float start, float end, float value) { return (end - start) * At(Curves, type)(value).slope; };
}

float Evaluate(EaseType type, float value)
{
    return At(Curves, type, "type")(value).value;
}

}  // namespace Corvane::Utility::EasingFunction
