/*
 * Computes noise at a point of the plane from the generator's settings alone, with nothing kept
 * between calls. Sample either takes one octave, sums several that are reshaped on the way, or
 * first moves the point by octaves of displacement. An octave gathers the values or directions of
 * nearby lattice points, which are hashed from cell, seed and layer, and scales the result to
 * about -1..1.
 */
#include "engine/render/recipes/NoiseGenerator.h"

#include "engine/render/recipes/Noise.h"

#include <cmath>
#include <numbers>

namespace Corvane::Engine {
namespace {

using Cell = glm::ivec2;
using Seed = std::uint32_t;

constexpr float Sqrt2 = std::numbers::sqrt2_v<float>;
constexpr float Sqrt3 = std::numbers::sqrt3_v<float>;

/// Within -1..1. Each layer is independent of the others.
float ValueAt(Cell cell, Seed seed, int layer = 0)
{
    return LatticeValue(glm::uvec3(cell, layer), seed);
}

// The value covers half a turn either way, so the unit vector can point anywhere.
Vector2 DirectionAt(Cell cell, Seed seed, int layer = 0)
{
    const float angle = ValueAt(cell, seed, layer) * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

/// Calls `visit` for the corners of the cell that holds `point`, and for `margin` rings of lattice points around them.
void ForLatticeAround(Vector2 point, int margin, const auto& visit)
{
    // Rounding down keeps this right for negative points. A margin of 0 visits 4 lattice points, a
    // margin of 1 visits 16.
    const Cell corner(glm::floor(point));
    for (int y = -margin; y <= margin + 1; ++y)
        for (int x = -margin; x <= margin + 1; ++x)
            visit(corner + Cell(x, y));
}

/// Blends what the four corners of a square cell say, given the way from each to the point.
auto BlendSquare(Vector2 point, const auto& corner)
{
    // The sum has the type that `corner` answers: a number for noise, a vector for displacement.
    decltype(corner(Cell(), point)) sum{};
    ForLatticeAround(point, 0, [&](Cell cell) {
        const Vector2 offset = point - Vector2(cell);
        const Vector2 t = 1.0f - glm::abs(offset);
        // Opposite weights add up to 1, for example 0.1035 and 0.8965 a quarter of the way along.
        // The curve is flat at both ends, so no crease shows where cells meet.
        const Vector2 weight = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
        sum += corner(cell, offset) * (weight.x * weight.y);
    });
    return sum;
}

/// How far a point of the triangular lattice reaches, and the most that a sum over such points can come to.
struct Kernel {
    float reachSquared;
    float largestSum;
};
constexpr Kernel TightSlopes{0.5f, 0.01009f};
// Neighbouring lattice points are 2/3 apart when squared, so each one reaches just as far as the
// next.
constexpr Kernel WideSlopes{2.0f / 3, 0.05482f};
// On a lattice point its own falloff of 0.5 to the fourth power, 0.0625, is the whole sum, as the
// neighbours lie beyond reach.
constexpr Kernel TightValues{0.5f, 0.0625f};

auto BlendTriangles(Vector2 point, Kernel kernel, const auto& corner)
{
    constexpr float Skew = (Sqrt3 - 1) / 2, Unskew = (3 - Sqrt3) / 6;
    decltype(corner(Cell(), point)) sum{};
    // The skew turns the triangular lattice into a square one, where rounding down finds the cell.
    // Each visited cell is then brought back by the unskew to measure its true offset.
    ForLatticeAround(point + (point.x + point.y) * Skew, 1, [&](Cell cell) {
        const Vector2 offset = point - (Vector2(cell) - (static_cast<float>(cell.x) + cell.y) * Unskew);
        // The fourth power would make a negative falloff positive, so points out of reach have to
        // be left out. The falloff is zero at the limit, and they come and go without a jump.
        if (const float falloff = kernel.reachSquared - glm::dot(offset, offset); falloff > 0)
            sum += corner(cell, offset) * (falloff * falloff * falloff * falloff);
    });
    return sum / kernel.largestSum;
}

float CellularNoise(Vector2 point, Seed seed)
{
    constexpr float Scatter = 0.45f;  // Of a cell, around each lattice point.
    // The nearest lattice point is at most 0.707 away and its scattered point 0.45 further, hence
    // 1.157. Points outside the visited ring are at least 2 - 0.45 = 1.55 away and cannot be the
    // nearest.
    constexpr float Furthest = Sqrt2 / 2 + Scatter;
    float nearest = Furthest;
    ForLatticeAround(point, 1, [&](Cell cell) {
        nearest = std::min(nearest, glm::distance(point, Vector2(cell) + DirectionAt(cell, seed) * Scatter));
    });
    return nearest / Furthest * 2 - 1;
}

float CubicNoise(Vector2 point, Seed seed)
{
    // Halfway between lattice points the four weights are -0.0625, 0.5625, 0.5625 and -0.0625.
    // Their sizes add up to 1.25, the most that values within -1..1 can reach.
    constexpr float Overshoot = 1.25f;  // Of a Catmull-Rom spline, along each axis.
    const auto weight = [](float d) {
        return d < 1 ? (1.5f * d - 2.5f) * d * d + 1 : ((2.5f - 0.5f * d) * d - 4) * d + 2;
    };
    float sum = 0;
    ForLatticeAround(point, 1, [&](Cell cell) {
        const Vector2 distance = glm::abs(point - Vector2(cell));
        sum += ValueAt(cell, seed) * weight(distance.x) * weight(distance.y);
    });
    return sum / (Overshoot * Overshoot);
}

float Octave(NoiseType type, Vector2 point, Seed seed)
{
    const auto slope = [seed](Cell cell, Vector2 offset) { return glm::dot(DirectionAt(cell, seed), offset); };
    switch (type) {
    case NoiseType::OpenSimplex2: return BlendTriangles(point, TightSlopes, slope);
    case NoiseType::OpenSimplex2S: return BlendTriangles(point, WideSlopes, slope);
    case NoiseType::Cellular: return CellularNoise(point, seed);
    // In the middle of a cell four slopes of at most 0.707 weigh a quarter each, so the root of 2
    // brings the peak to 1.
    case NoiseType::Perlin: return BlendSquare(point, slope) * Sqrt2;
    case NoiseType::ValueCubic: return CubicNoise(point, seed);
    case NoiseType::Value: return BlendSquare(point, [seed](Cell cell, Vector2) { return ValueAt(cell, seed); });
    }
    throw OutOfRangeError("noiseType", type);
}

Vector2 Displacement(DomainWarpType type, Vector2 point, Seed seed)
{
    // Layers 1 and 2 keep the displacement independent of the noise itself, which uses layer 0 and
    // may have the same seed.
    const auto push = [seed](Cell cell, Vector2) { return DirectionAt(cell, seed, 1); };
    const auto slopedPush = [&](Cell cell, Vector2 offset) {
        return push(cell, offset) * glm::dot(DirectionAt(cell, seed, 2), offset);
    };
    switch (type) {
    case DomainWarpType::OpenSimplex2: return BlendTriangles(point, TightSlopes, slopedPush);
    case DomainWarpType::OpenSimplex2Reduced: return BlendTriangles(point, TightValues, push);
    case DomainWarpType::BasicGrid: return BlendSquare(point, push);
    }
    throw OutOfRangeError("domainWarpType", type);
}

/// Calls `visit(seed, frequency, height)` for each octave. The heights add up to 1.
void ForOctaves(const NoiseGenerator& noise, const auto& visit)
{
    float total = 0;
    // Adds up the sizes of the heights beforehand: a gain of 0.5 over three octaves gives 1.75,
    // and so shares of 0.571, 0.286 and 0.143. A negative gain alternates the signs, but the sizes
    // still add up to 1. Without octaves nothing is visited and nothing divided.
    for (int octave = 0; octave < noise.octaves; ++octave)
        total = total * std::abs(noise.gain) + 1;
    float frequency = noise.frequency, height = 1;
    for (int octave = 0; octave < noise.octaves; ++octave, frequency *= noise.lacunarity, height *= noise.gain)
        visit(static_cast<Seed>(noise.seed) + octave, frequency, height / total);
}

/// Adds up the octaves, each reshaped by `shape` from -1..1 into -1..1.
float SumOctaves(const NoiseGenerator& noise, Vector2 point, const auto& shape)
{
    float sum = 0, damping = 1;
    ForOctaves(noise, [&](Seed seed, float frequency, float height) {
        const float value = shape(Octave(noise.noiseType, point * frequency, seed));
        sum += value * height * damping;
        // Changed after the sum, so it acts on the later octaves, and it builds up over them. At
        // full strength a value of -0.5 leaves them a quarter of their height.
        damping *= glm::mix(1.0f, (value + 1) / 2, noise.weightedStrength);
    });
    return glm::clamp(sum, -1.0f, 1.0f);
}

Vector2 Warped(const NoiseGenerator& noise, Vector2 point)
{
    Vector2 moved = point;
    ForOctaves(noise, [&](Seed seed, float frequency, float height) {
        // Progressive warping reads each octave where the earlier ones have moved the point;
        // independent warping reads them all at the start. The pushes add up in both.
        const Vector2 at = noise.fractalType == FractalType::DomainWarpProgressive ? moved : point;
        moved += Displacement(noise.domainWarpType, at * frequency, seed) * (height * noise.domainAmplitude);
    });
    return moved;
}

}  // namespace

float NoiseGenerator::Sample(Vector2 point) const
{
    // Folds like a zigzag. At a strength of 2, the values -1, -0.5, 0, 0.5 and 1 become -1, 1, -1,
    // 1 and -1.
    const auto fold = [this](float value) {
        return std::abs(std::remainder((value + 1) * pingPongStrength, 2.0f)) * 2 - 1;
    };
    switch (fractalType) {
    case FractalType::None: return Octave(noiseType, point * frequency, seed);
    case FractalType::FBm: return SumOctaves(*this, point, [](float value) { return value; });
    // Crossings of zero become crests at 1, and both extremes become valleys at -1.
    case FractalType::Ridged: return SumOctaves(*this, point, [](float value) { return 1 - 2 * std::abs(value); });
    case FractalType::PingPong: return SumOctaves(*this, point, fold);
    case FractalType::DomainWarpProgressive:
    // The warp and the noise after it share `frequency`; the octaves shape the warp alone.
    case FractalType::DomainWarpIndependent: return Octave(noiseType, Warped(*this, point) * frequency, seed);
    }
    throw OutOfRangeError("fractalType", fractalType);
}

void Describe(EnumContract<NoiseType>& contract)
{
    contract.Values({"OpenSimplex2", "OpenSimplex2S", "Cellular", "Perlin", "ValueCubic", "Value"});
}

void Describe(EnumContract<FractalType>& contract)
{
    contract.Values({"None", "FBm", "Ridged", "PingPong", "DomainWarpProgressive", "DomainWarpIndependent"});
}

void Describe(EnumContract<DomainWarpType>& contract)
{
    contract.Values({"OpenSimplex2", "OpenSimplex2Reduced", "BasicGrid"});
}

}  // namespace Corvane::Engine
