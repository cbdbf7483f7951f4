/*
 * Destroys a level's entities in one sweep, or tags a single one with DestroyTag for later.
 */
#include "physics/builders/EntityTracker.h"

#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2 {

void EntityTracker::DestroyAllTrackedEntities()
{
    EntityTracker& tracker = *Instance();
    // The exchange empties the member before the loop, which then walks a set that nobody else
    // holds.
    for (const Entity entity : std::exchange(tracker.entities, {}))
        DefaultWorld::Entities().Destroy(entity);
    tracker.meshColliderDic.clear();
}

void EntityTracker::Condemn(Entity entity)
{
    if (EntityManager& world = DefaultWorld::Entities(); world.Exists(entity))
        world.Set<DestroyTag>(entity);
}

}  // namespace Corvane::Tumbra2
