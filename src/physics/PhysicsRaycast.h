#pragma once

#include "engine/dynamics/DynamicsSystem.h"
#include "framework/Namespaces.h"

/// Queries of the default world, all through the table's `raycast` filter.
namespace Corvane::Tumbra2::PhysicsRaycast {

std::optional<RayHit> Raycast(Vector3 rayFrom, Vector3 rayTo);
std::vector<RayHit> RaycastAll(Vector3 rayFrom, Vector3 rayTo);
/// From the rig's camera, through the mouse.
std::optional<RayHit> MouseRaycast(float maxDistance);
std::vector<RayHit> MouseRaycastAll(float maxDistance);

/// Whatever lies within `radius` of `center`.
std::vector<DistanceHit> SphereCastAll(Vector3 center, float radius);
/// Whatever overlaps the box, except triggers.
std::vector<DistanceHit> BoxCastAll(Vector3 center, Quaternion rotation, Vector3 size);

}  // namespace Corvane::Tumbra2::PhysicsRaycast
