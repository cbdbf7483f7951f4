/*
 * Turns a projection matrix into six planes and tests boxes and spheres against them, ruling a
 * shape out when it lies wholly behind one plane.
 */
#include "engine/render/visibility/Frustum.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace Corvane::Engine {

Frustum::Frustum(const Matrix4& worldToClip)
{
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // Even `i` gives w + axis, odd `i` w - axis, for x, y and z in turn. Dividing by the
        // normal's length makes the dot products below true distances.
        const Vector4 plane = rows[3] + (i % 2 == 0 ? rows[i / 2] : -rows[i / 2]);
        _planes[i] = plane / glm::length(Vector3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const
{
    const Vector4 center(box.Center(), 1);
    const Vector3 half = box.Size() * 0.5f;
    // The right side is the box's reach along the normal: for normal (1, 0, 0) and half size (2,
    // 1, 1), the centre may lie 2 behind the plane.
    return std::ranges::all_of(
        _planes, [&](Vector4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vector3(plane)), half); });
}

bool Frustum::Touches(Vector3 center, float radius) const
{
    return std::ranges::all_of(_planes, [&](Vector4 plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

}  // namespace Corvane::Engine
