#pragma once

#include "engine/dynamics/BodyCollider.h"
#include "engine/entities/EntityManager.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Engine {
struct TerrainData;
}

namespace Corvane::Tumbra2 {

/// What a collider takes from its item, beyond the record and the scale.
struct ColliderSource {
    std::string name;  ///< For the log.
    std::shared_ptr<Mesh> mesh;
    std::optional<PhysicsMaterialType> roadMaterial;        ///< Where the item is a road.
    std::optional<CollisionFilterParameters> customFilter;  ///< In place of the layer's.
    std::string where;  ///< Leads the log's line: "Scenes/4_Level01.json: object 'Course/Crate#2': ", or empty.
};

/// What a body takes from its item, beyond the record.
struct BodySource {
    int id = 0;
    Pose pose;
    Vector3 scale{1};
    std::vector<Vector3> voxels;  ///< Of a rigid body.
    ColliderSource collider;
};

/// How other bodies meet a terrain: at its samples alone, or on its triangles.
enum class TerrainCollisionMethod { VertexSamples, Triangles };
inline void Describe(EnumContract<TerrainCollisionMethod>& contract)
{
    contract.Values({"VertexSamples", "Triangles"});
}

/// Builds colliders and bodies from records. The item's world scale goes into the shape; the body has scale 1.
namespace PhysicsEntityCreator {

/// Logs an error and gives the null entity when there is no collider. The caller registers the entity.
Entity CreateEntity(EntityManager& entities, const PhysicsObjectData& data, const BodySource& source);
Entity CreateBody(EntityManager& entities, const BodyCollider& collider, const PhysicsObjectData& data,
                  const BodySource& source);
/// Gives a body a new collider and new sounds. Does nothing for a body that is gone.
void ChangeCollider(EntityManager& entities, Entity entity, const PhysicsObjectData& data, Vector3 scale,
                    const ColliderSource& source);

/// It has no shape when the record asks for a mesh and there is none.
BodyCollider CreateCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source = {});
/// These three do not ask for the record's collider type.
BodyCollider CreateBoxCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source = {});
BodyCollider CreateSphereCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source = {});
BodyCollider CreateMeshCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source);
/// Stone. Its samples stand at their full resolution. Throws the data error for heights that make no field.
BodyCollider CreateTerrainCollider(const TerrainData& terrain, CollisionLayer collisionLayer,
                                   TerrainCollisionMethod collisionMethod);

BoxGeometry ParameterToGeometry(const BoxColliderParameters& box, Vector3 lossyScale);
SphereGeometry ParameterToGeometry(const SphereColliderParameters& sphere, Vector3 lossyScale);
/// Never shared.
SharedShape CreateMeshShape(const Mesh& mesh, Vector3 lossyScale, bool convex);

CollisionFilter ToCollisionFilter(const CollisionFilterParameters& parameters);
CollisionFilter GetCollisionFilter(CollisionLayer collisionLayer);
SurfaceMaterial GetPhysicsMaterial(const PhysicsObjectData& data, std::optional<PhysicsMaterialType> roadMaterial = {});
SurfaceMaterial GetNotCustomPhysicsMaterial(PhysicsBodyType physicsBodyType, PhysicsMaterialType physicsMaterialType);
CombineRule ConvertToPhysicsCombinePolicy(CombinePolicy combinePolicy);
CombinePolicy ConvertToTumbraCombinePolicy(CombineRule combinePolicy);

}  // namespace PhysicsEntityCreator
}  // namespace Corvane::Tumbra2
