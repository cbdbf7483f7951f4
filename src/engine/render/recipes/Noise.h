#pragma once

#include "engine/core/Math.h"

namespace Corvane::Engine {

/// Smooth, within -1..1, with features about 1 apart. Each further octave adds half the height at twice the detail.
float FractalNoise(Vector3 point, int seed, int octaves);

}  // namespace Corvane::Engine
