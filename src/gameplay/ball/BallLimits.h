#pragma once

namespace Corvane::Tumbra2::BallLimits {

inline constexpr float Full = 100;  ///< Of durability, wetness and power.
inline constexpr float Coldest = -273.15f;
inline constexpr float Hottest = 1000;
inline constexpr float IgnitionTemperature = 200;
inline constexpr float Smallest = 0.2f;
inline constexpr float Largest = 2.5f;
inline constexpr float LethalDamage = 10000;  ///< Breaks any ball, even an invincible one.

}  // namespace Corvane::Tumbra2::BallLimits
