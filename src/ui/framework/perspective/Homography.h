#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <array>

namespace Corvane::Tumbra2 {

/// The projective map of the plane that takes four points to four others. It flattens z.
Matrix4 FindHomography(const std::array<Vector2, 4>& src, const std::array<Vector2, 4>& dst);

/// Eight equations, each with its right-hand side last.
using LinearSystem = std::array<std::array<float, 9>, 8>;

/// Leaves the solution in the last column.
void GaussianElimination(LinearSystem& system);

}  // namespace Corvane::Tumbra2
