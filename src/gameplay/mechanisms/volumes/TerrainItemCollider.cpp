/*
 * Turns terrain data into a static physics entity tagged as stone. A failed build is logged and
 * does not stop the conversion: the entity is created and registered either way, if need be with
 * an empty collider.
 */
#include "gameplay/mechanisms/volumes/TerrainItemCollider.h"

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/PhysicsEntityCreator.h"

namespace Corvane::Tumbra2 {

void TerrainItemCollider::ConvertToEntity()
{
    // Stays without a shape when terrainData is null or the creator throws; both cases meet at the
    // check below.
    BodyCollider collider;
    std::string refusal;
    try {
        if (terrainData)
            collider = PhysicsEntityCreator::CreateTerrainCollider(*terrainData, collisionLayer, collisionMethod);
    } catch (const std::exception& error) {
        // Kept until after the general error, so that the log names the object before the reason.
        // Missing terrain data leaves this empty, and only the error is logged.
        refusal = AuthorErrorText(error);
    }
    if (!collider.shape) {  // The level goes on without this ground.
        Log::Error("Collider is not created! [{}]", Object().name);
        if (!refusal.empty())
            Log::Warning("{}", refusal);
    }
    entity =
        DefaultWorld::Entities().Create(LocalTransform{GetTransform().Position(), GetTransform().Rotation()}, collider,
                                        PhysicsObjectTag{id, PhysicsBodyType::Static, PhysicsMaterialType::Stone},
                                        PhysicsAudioData{PhysicsMaterialType::Stone});
    EntityTracker::Instance()->RegisterEntity(entity);
}

void TerrainItemCollider::Describe(Contract<TerrainItemCollider>& contract)
{
    contract.Member("terrainData", &TerrainItemCollider::terrainData)
        .Member("collisionMethod", &TerrainItemCollider::collisionMethod)
        .Member("collisionLayer", &TerrainItemCollider::collisionLayer)
        .Member("id", &TerrainItemCollider::id);
}

}  // namespace Corvane::Tumbra2
