#pragma once

#include <algorithm>

/// The top of a stone road or corner tile, from its edge inward: a rim, a ramp, and the floor.
namespace Corvane::Tumbra2::StoneProfile {

inline constexpr float RimWidth = 0.15f;
inline constexpr float FloorInset = 0.5f;  ///< From the edge to the foot of the ramp.
inline constexpr float RampWidth = FloorInset - RimWidth;
inline constexpr float ShallowestConcave = 0.01f;  ///< Less than this is flat.

constexpr float FloorHalfWidth(float halfWidth)
{
    return std::max(halfWidth - FloorInset, 0.0f);
}

}  // namespace Corvane::Tumbra2::StoneProfile
