/*
 * Finds the closest point of a triangle by dropping the point onto its plane and, if the foot
 * lands outside, moving it to the nearest edge.
 */
#include "engine/dynamics/shapes/Triangle.h"

#include <limits>
#include <utility>

namespace Corvane::Engine {
namespace {

constexpr float EdgeTolerance = 2e-5f;  // Metres. Rounding must not open a crack between two faces.

Vector3 ClosestOnSegment(Vector3 from, Vector3 to, Vector3 point)
{
    // The ends must differ, as they do in a triangle that has area.
    const Vector3 along = to - from;
    return from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
}

}  // namespace

SurfacePoint Triangle::Closest(Vector3 point) const
{
    const Vector3 normal = glm::normalize(AreaNormal());
    const float height = glm::dot(point - a, normal);
    const Vector3 foot = point - normal * height;

    float beyondEdge = std::numeric_limits<float>::max();
    Vector3 onEdge = foot;
    // Near a corner the foot can lie beyond two edges; the nearer candidate wins.
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        if (glm::dot(glm::cross(to - from, foot - from), normal) >= 0)
            continue;
        const Vector3 candidate = ClosestOnSegment(from, to, foot);
        if (const float distance = glm::distance(candidate, foot); distance < beyondEdge) {
            beyondEdge = distance;
            onEdge = candidate;
        }
    }

    // No edge was crossed, or by no more than rounding. Past this return the distance exceeds the
    // tolerance, so the division below cannot be by 0.
    if (onEdge == foot || beyondEdge <= EdgeTolerance)
        return {foot, height < 0 ? -normal : normal, std::abs(height), true};
    const float distance = glm::distance(point, onEdge);
    return {onEdge, (point - onEdge) / distance, distance, false};
}

}  // namespace Corvane::Engine
