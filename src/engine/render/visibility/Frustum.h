#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Corvane::Engine {

/// The space that a projection takes in. Near its edges it may answer yes for what lies just outside.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    bool Touches(const Bounds& box) const;
    bool Touches(Vector3 center, float radius) const;

private:
    std::array<Vector4, 6> _planes;  ///< Facing inward.
};

}  // namespace Corvane::Engine
