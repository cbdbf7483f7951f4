#pragma once

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

enum class NoiseType {
    OpenSimplex2,   ///< Gradients on a lattice of triangles.
    OpenSimplex2S,  ///< The same, smoother: each point reaches further.
    Cellular,       ///< The distance to the nearest of scattered points.
    Perlin,         ///< Gradients on a square lattice.
    ValueCubic,
    Value,
};
/// The last two lay octaves of displacement under one octave of noise: each at the point as the earlier ones have
/// moved it, or all at the point itself.
enum class FractalType { None, FBm, Ridged, PingPong, DomainWarpProgressive, DomainWarpIndependent };
enum class DomainWarpType { OpenSimplex2, OpenSimplex2Reduced, BasicGrid };

void Describe(EnumContract<NoiseType>& contract);
void Describe(EnumContract<FractalType>& contract);
void Describe(EnumContract<DomainWarpType>& contract);

/// Coherent noise in the plane.
struct NoiseGenerator {
    int seed = 0;
    float frequency = 0.01f;  ///< Features to a unit.
    NoiseType noiseType = NoiseType::OpenSimplex2;
    FractalType fractalType = FractalType::None;
    int octaves = 3;
    float gain = 0.5f;     ///< An octave's height over that of the one before...
    float lacunarity = 2;  ///< ...and its frequency.
    DomainWarpType domainWarpType = DomainWarpType::OpenSimplex2;
    float weightedStrength = 0;  ///< From 0 to 1: how much an octave is damped where the one before it is low.
    float pingPongStrength = 2;  ///< How often the noise is folded back on itself.
    float domainAmplitude = 1;   ///< The furthest that a warp moves a point along an axis.

    /// Within -1..1.
    float Sample(Vector2 point) const;
};

}  // namespace Corvane::Engine
