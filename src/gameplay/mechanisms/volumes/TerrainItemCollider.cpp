#include "gameplay/mechanisms/volumes/TerrainItemCollider.h"

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/PhysicsEntityCreator.h"

namespace Corvane::Tumbra2 {

void TerrainItemCollider::ConvertToEntity()
{
    BodyCollider collider;
    if (terrainData)
        collider = PhysicsEntityCreator::CreateTerrainCollider(*terrainData, collisionLayer);
    else
        Log::Error("Collider is not created! [{}]", Object().name);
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
