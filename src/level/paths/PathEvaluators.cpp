/*
 * Evaluates one segment of a curve or a broken line, for points and for plain floats. The public
 * functions clamp the fraction where that is wanted and pass it to shared templates, which pick
 * the neighbouring values and blend them.
 */
#include "level/paths/PathEvaluators.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

template <class T>
T CatmullRom(T p0, T p1, T p2, T p3, float t)
{
    // Turns the segment into a cubic Bezier curve; a sixth of the neighbours' distance is a third
    // of the Catmull-Rom tangent. For 0, 1, 2, 3 the controls are 1.333 and 1.667, and t = 0.5
    // gives 1.5.
    const T control1 = p1 + (p2 - p0) / 6.0f;
    const T control2 = p2 - (p3 - p1) / 6.0f;
    const float u = 1 - t;
    return u * u * u * p1 + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * p2;
}

template <class T>
T ClosedSpline(std::span<const T> values, int index, float t)
{
    const int count = static_cast<int>(values.size());
    if (count < 2 || index < 0 || index >= count)
        return T();
    // Adding count keeps the remainder from going negative: of 4 values, index 0 with offset -1
    // reads value 3.
    const auto at = [&](int offset) { return values[(index + offset + count) % count]; };
    return count == 2 ? Lerp(at(0), at(1), t) : CatmullRom(at(-1), at(0), at(1), at(2), t);
}

template <class T>
T OpenSpline(std::span<const T> values, int index, float t)
{
    const int count = static_cast<int>(values.size());
    if (count == 2)
        return Lerp(values[0], values[1], t);
    // With no value or one, count - 1 is at most 0, so every index ends here.
    if (index < 0 || index >= count - 1)
        return T();
    // Beyond an end the end value is repeated, so the outer segments need no extra points.
    const auto at = [&](int offset) { return values[std::clamp(index + offset, 0, count - 1)]; };
    return CatmullRom(at(-1), at(0), at(1), at(2), t);
}

}  // namespace

Vector3 GetCatmullRomValue(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    return CatmullRom(p0, p1, p2, p3, Clamp01(t));
}

float GetCatmullRomFloatValue(float p0, float p1, float p2, float p3, float t)
{
    return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 GetCatmullRomClosedValue(std::span<const Vector3> points, int index, float t)
{
    return ClosedSpline(points, index, Clamp01(t));
}

Vector3 GetCatmullRomOpenedValue(std::span<const Vector3> points, int index, float t)
{
    return OpenSpline(points, index, Clamp01(t));
}

float GetCatmullRomClosedFloat(std::span<const float> values, int index, float t)
{
    return ClosedSpline(values, index, t);
}

float GetCatmullRomOpenedFloat(std::span<const float> values, int index, float t)
{
    return OpenSpline(values, index, t);
}

Vector3 GetLinesClosedValue(std::span<const Vector3> points, int index, float t)
{
    // The checked access comes first, so an empty path throws before the remainder by its size is
    // taken.
    const Vector3 from = At(points, index);
    return Lerp(from, points[(index + 1) % points.size()], t);
}

}  // namespace Corvane::Tumbra2
