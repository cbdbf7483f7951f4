#pragma once

#include "engine/render/objects/Terrain.h"
#include "level/loader/ConvertToEntity.h"
#include "physics/builders/PhysicsEntityCreator.h"

namespace Corvane::Tumbra2 {

/// Makes a terrain solid, as stone.
class TerrainItemCollider final : public SceneryBody {
public:
    using CollisionMethod = TerrainCollisionMethod;

    std::shared_ptr<TerrainData> terrainData;
    CollisionMethod collisionMethod = CollisionMethod::Triangles;
    CollisionLayer collisionLayer = CollisionLayer::StaticRoad;
    int id = 0;  ///< The item id that its contacts carry.

    Kind SceneryKind() const override { return Kind::Terrain; }
    void ConvertToEntity() override;
    void DestroyEntity() override {}

    static void Describe(Contract<TerrainItemCollider>& contract);
};

}  // namespace Corvane::Tumbra2
