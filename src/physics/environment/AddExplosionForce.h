#pragma once

#include "engine/core/Math.h"
#include "engine/entities/EntityManager.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::AddExplosionForce {

/// Throws a rigid body away from an explosion; other bodies stay. `force` works against the body's mass and
/// `constVelocity` regardless of it. Both count per metre of distance, and die away toward `maxDistance`
/// unless that is negative.
void AddExplosionForceToEntity(EntityManager& entities, Entity entity, Vector3 explosionPosition,
                               Vector3 entityPosition, float force, float constVelocity, float maxDistance);

/// The same in the default world.
void AddExplosionToEntity(Entity entity, Vector3 explosionPosition, Vector3 entityPosition, float force,
                          float constVelocity, float maxDistance);

}  // namespace Corvane::Tumbra2::AddExplosionForce
