#pragma once

#include <cmath>
#include <cstdint>

namespace Corvane::Bake {

inline constexpr double Tau = 6.283185307179586;

/// Unlike `std::floor` this needs no call, so loops over it are vectorised. Holds within the range of an int.
inline float Floor(float x)
{
    const auto whole = static_cast<float>(static_cast<int>(std::fabs(x) < 2e9f ? x : 0));
    return whole > x ? whole - 1 : whole;
}

/// The sine of an angle given in turns, to within 1e-5.
inline float Wave(float turns)
{
    const float centred = turns - Floor(turns + 0.5f);
    const float x = std::copysign(0.25f - std::fabs(0.25f - std::fabs(centred)), centred) * static_cast<float>(Tau);
    const float square = x * x;
    return x * (1 + square * (-1.f / 6 + square * (1.f / 120 + square * (-1.f / 5040 + square * (1.f / 362880)))));
}

/// Scrambles the bits of `x`.
inline std::uint32_t Scramble(std::uint32_t x)
{
    x = (x ^ (x >> 16)) * 0x7feb352du;
    x = (x ^ (x >> 15)) * 0x846ca68bu;
    return x ^ (x >> 16);
}

/// Random bits for a place on a lattice.
inline std::uint32_t HashPlace(std::uint32_t seed, int x, int y = 0, int z = 0)
{
    return Scramble(seed * 0x9e3779b9u + x * 0x85ebca6bu + y * 0xc2b2ae35u + z * 0x27d4eb2fu + 1);
}

/// Random bits as a number in [0, 1).
inline float Fraction(std::uint32_t bits)
{
    return static_cast<float>(static_cast<int>(bits >> 8)) / (1 << 24);
}

}  // namespace Corvane::Bake
