#pragma once

#include "engine/render/Terrain.h"
#include "level/loader/ConvertToEntity.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

/// Makes a terrain solid, as stone.
class TerrainItemCollider final : public SceneryBody {
public:
    std::shared_ptr<TerrainData> terrainData;
    CollisionLayer collisionLayer = CollisionLayer::StaticRoad;
    int id = 0;  ///< The item id that its contacts carry.

    Kind SceneryKind() const override { return Kind::Terrain; }
    void ConvertToEntity() override;
    void DestroyEntity() override {}

    static void Describe(Contract<TerrainItemCollider>& contract);
};

}  // namespace Corvane::Tumbra2
