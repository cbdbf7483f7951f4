#pragma once

#include "engine/render/objects/Terrain.h"
#include "level/loader/ConvertToEntity.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

/// Makes a terrain solid, as stone.
class TerrainItemCollider final : public SceneryBody {
public:
    /// How other bodies meet the height field: at its samples alone, or on its triangles.
    enum class CollisionMethod { VertexSamples, Triangles };

    std::shared_ptr<TerrainData> terrainData;
    CollisionMethod collisionMethod = CollisionMethod::Triangles;  ///< Our height fields always meet on triangles.
    CollisionLayer collisionLayer = CollisionLayer::StaticRoad;
    int id = 0;  ///< The item id that its contacts carry.

    Kind SceneryKind() const override { return Kind::Terrain; }
    void ConvertToEntity() override;
    void DestroyEntity() override {}

    static void Describe(Contract<TerrainItemCollider>& contract);
    friend void Describe(EnumContract<CollisionMethod>& contract) { contract.Values({"VertexSamples", "Triangles"}); }
};

}  // namespace Corvane::Tumbra2
