#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Corvane::Engine {

/// Metres. Contacts whose planes lie this near, facing the same way, are on one surface.
inline constexpr float SamePlaneDistance = 0.001f;

/// The indices of the corners of the convex hull of `points`, without those inside it or on its edges. A body's
/// contacts with a flat road are found triangle by triangle and piece by piece, and each cut adds points along the
/// cut that hold nothing that the corners do not.
std::vector<std::size_t> OuterCorners(std::span<const Vector2> points);

}  // namespace Corvane::Engine
