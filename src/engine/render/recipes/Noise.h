#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Corvane::Engine {

/// Within -1..1, and unrelated to that of any other cell or seed.
float LatticeValue(glm::uvec3 cell, std::uint32_t seed);

/// Smooth, within -1..1, with features about 1 apart. Each further octave adds half the height at twice the detail.
float FractalNoise(Vector3 point, int seed, int octaves);

}  // namespace Corvane::Engine
