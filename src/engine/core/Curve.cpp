/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 * Both rely on keys in order of time, and both answer for an empty list themselves before they
 * search.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <utility>

namespace Corvane::Engine {
namespace {

/// The keys before and after `time`; the same key twice outside their range.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time)
{
    // Needs at least one key. The search is for a strictly later key, so with keys at 0, 1 and 2,
    // time 1 gives the pair 1 and 2.
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    return {after == keys.begin() ? *after : after[-1], after == keys.end() ? keys.back() : *after};
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Straighten();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Slopes stay 0, which makes the curve level at both ends.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

void Curve::Straighten()
{
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at one time get slope 0 instead of a division by zero.
        keys[i - 1].outSlope = keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const auto [from, to] = KeysAround(keys, time);
    const float span = to.time - from.time;
    const float t = InverseLerp(from.time, to.time, time);
    const float rest = 1 - t;
    // A cubic Hermite: the ease between the values, plus what the slopes add. From 0 to 10 over 2
    // seconds with both slopes 5, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a straight line. Outside
    // the keys span and t are 0, which leaves the key's value.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White;
    const auto [from, to] = KeysAround(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace Corvane::Engine
