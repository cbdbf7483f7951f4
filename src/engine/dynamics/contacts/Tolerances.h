#pragma once

namespace Corvane::Engine {

/// Metres. What is this near to a body is looked at, even where the body is not heading for it.
inline constexpr float ContactSkin = 0.02f;
/// Metres. What is this near touches.
inline constexpr float TouchDistance = 0.001f;
/// Metres. What has touched stays in contact up to this distance, so that events do not flicker.
inline constexpr float PartingDistance = 0.005f;
/// Metres. A box finds what lies this near to its faces, so that one a little above the road does not fall for a step.
inline constexpr float FaceSkin = 0.005f;
/// Metres per second and radians per second. A box slower than this has stopped, and its old points still hold it.
inline constexpr float StillSpeed = 0.01f;
inline constexpr float StillTurn = 0.01f;
/// Metres. An edge that stands no higher than this above the surface under a sphere is a seam, not an obstacle.
inline constexpr float SeamHeight = 0.006f;
/// A face more than 75 degrees from level is a side: what a body stands on is less steep.
inline constexpr float SteepestFloorCosine = 0.26f;
/// Normals within about a degree count as the same.
inline constexpr float SameNormalCosine = 0.9998f;
/// Metres per second. Anything slower does not bounce.
inline constexpr float LeastBounceSpeed = 0.5f;

}  // namespace Corvane::Engine
