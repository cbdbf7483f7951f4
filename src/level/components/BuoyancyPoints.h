#pragma once

#include "engine/dynamics/CollisionShape.h"
#include "framework/Namespaces.h"

#include <vector>

namespace Corvane::Tumbra2 {

/// The middles of those cells of a grid over the shape's bounds that lie inside it, x slowest and z fastest.
/// `cellSize` is a fraction of the bounds.
std::vector<Vector3> BuoyancyPoints(const CollisionShape& shape, float cellSize);

}  // namespace Corvane::Tumbra2
