#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <span>

/// The value at the fraction `t` of the segment that begins at `index`. Splines are uniform Catmull-Rom ones; through
/// two values they are straight, and they give zero for fewer, or for a segment that the path does not have.
/// Points clamp `t` to the segment; the splines of floats run on beyond it.
namespace Corvane::Tumbra2 {

/// The segment from `p1` to `p2`.
Vector3 GetCatmullRomValue(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
float GetCatmullRomFloatValue(float p0, float p1, float p2, float p3, float t);

Vector3 GetCatmullRomClosedValue(std::span<const Vector3> points, int index, float t);
Vector3 GetCatmullRomOpenedValue(std::span<const Vector3> points, int index, float t);
float GetCatmullRomClosedFloat(std::span<const float> values, int index, float t);
float GetCatmullRomOpenedFloat(std::span<const float> values, int index, float t);

/// Serves open paths too. A segment that the path does not have throws.
Vector3 GetLinesClosedValue(std::span<const Vector3> points, int index, float t);

}  // namespace Corvane::Tumbra2
