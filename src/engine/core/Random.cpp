/*
 * Draws repeatable random numbers from one 64-bit state, and makes identifiers from a separate
 * generator seeded by the system. Floats, ranges and sphere points all come down to Next, so a
 * seed repeats its results only when the calls come in the same order.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <random>

namespace Corvane::Engine {

Random::Random(std::uint64_t seed)
{
    Next();
    _state += seed;
    Next();
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

std::uint32_t Random::Next()
{
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value()
{
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

float Random::Range(float low, float high)
{
    return LerpUnclamped(low, high, Value());
}

int Random::Range(int low, int high)
{
    const std::int64_t span = std::int64_t{high} - low;
    // An empty or reversed range returns low without a draw, so the stream does not move.
    return span <= 0 ? low : static_cast<int>(low + Next() % span);
}

Vector3 Random::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so a uniform height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string NewGuid()
{
    static std::mt19937_64 source{std::random_device()()};
    const std::uint64_t high = source();
    const std::uint64_t low = source();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Corvane::Engine
