/*
 * Adds an explosion's push straight to a rigid body's linear velocity. The offset from the blast
 * is not normalised, so its length scales the push as well as its direction.
 */
#include "physics/environment/AddExplosionForce.h"

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2::AddExplosionForce {

void AddExplosionForceToEntity(EntityManager& entities, Entity entity, Vector3 explosionPosition,
                               Vector3 entityPosition, float force, float constVelocity, float maxDistance)
{
    if (!entities.Has<RigidbodyData>(entity))
        return;
    const Vector3 away = entityPosition - explosionPosition;
    const float push = force * entities.Get<BodyMass>(entity).inverseMass;
    Vector3& velocity = entities.Edit<BodyVelocity>(entity).linear;

    if (maxDistance < 0) {
        velocity += away * (constVelocity + push * 0.5f);
    } else if (const float distance = glm::length(away); distance < maxDistance) {
        // At 2 metres of 4, nearness is 0.5 and its square 0.25, so the 2 metre offset adds 0.5
        // times the summed strength. A `maxDistance` of zero never gets here to divide, as no
        // length is below it.
        const float nearness = 1 - distance / maxDistance;
        velocity += away * ((constVelocity + push) * nearness * nearness);
    }
}

void AddExplosionToEntity(Entity entity, Vector3 explosionPosition, Vector3 entityPosition, float force,
                          float constVelocity, float maxDistance)
{
    AddExplosionForceToEntity(DefaultWorld::Entities(), entity, explosionPosition, entityPosition, force, constVelocity,
                              maxDistance);
}

}  // namespace Corvane::Tumbra2::AddExplosionForce
