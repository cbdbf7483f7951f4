/*
 * Builds the trigger entities for box-shaped volumes such as fans and water. CreateTrigger makes
 * an entity from the box settings and registers it with EntityTracker, and Condemn hands it over
 * there at the end.
 */
#include "gameplay/mechanisms/volumes/BoxVolume.h"

#include "engine/dynamics/BodyCollider.h"
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"

namespace Corvane::Tumbra2 {

Vector3 BoxVolume::ScaledSize() const
{
    return Vector3(boxColliderParameters.size) * GetTransform().WorldScale();
}

Entity BoxVolume::CreateTrigger() const
{
    // The entity's transform gets only position and rotation, so the object's scale is multiplied
    // in here: size (2, 1, 2) at scale (1, 3, 1) becomes (2, 3, 2). The bevel radius stays
    // unscaled.
    return CreateTrigger(Vector3(boxColliderParameters.center) * GetTransform().WorldScale(), ScaledSize());
}

Entity BoxVolume::CreateTrigger(Vector3 center, Vector3 size) const
{
    const BodyCollider collider{CollisionShape::Box({center, size, boxColliderParameters.bevelRadius}),
                                {belongsTo, collidesWith},
                                {CollisionResponse::Trigger}};
    const Entity trigger = DefaultWorld::Entities().Create(
        LocalTransform{GetTransform().Position(), GetTransform().Rotation()}, collider, TriggerEvents{});
    EntityTracker::Instance()->RegisterEntity(trigger);
    return trigger;
}

void BoxVolume::Condemn(Entity& trigger)
{
    // The caller's handle is cleared as the entity is passed on, so it no longer refers to a
    // condemned entity.
    EntityTracker::Condemn(std::exchange(trigger, {}));
}

void BoxVolume::Describe(Contract<BoxVolume>& contract)
{
    contract.Member("boxColliderParameters", &BoxVolume::boxColliderParameters)
        .Member("belongsTo", &BoxVolume::belongsTo)
        .Member("collidesWith", &BoxVolume::collidesWith);
}

}  // namespace Corvane::Tumbra2
