#pragma once

#include "engine/core/Math.h"

namespace Corvane::Engine {

/// The point of a surface that is closest to some other point.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;       ///< Toward the other point; from inside a solid, outward.
    float distance = 0;   ///< Negative inside a solid.
    bool isFace = false;  ///< Neither on an edge nor on a corner.
};

struct Triangle {
    Vector3 a, b, c;

    /// As long as twice the area.
    Vector3 AreaNormal() const { return glm::cross(b - a, c - a); }
    bool HasArea() const { return glm::length(AreaNormal()) > 1e-10f; }
    /// From either side.
    SurfacePoint Closest(Vector3 point) const;
};

}  // namespace Corvane::Engine
