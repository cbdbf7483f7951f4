/*
 * Builds the colliders that bodies are made with: a shape from the record's parameters and the
 * item's scale, plus a filter and a surface material. CreateCollider picks the builder by collider
 * type, and WithSurface joins the shape to the other two. Filters and standard materials are
 * looked up in PhysicsMaterialLoader, and unscaled mesh shapes are kept in EntityTracker, so both
 * instances must exist before they are needed.
 */
#include "engine/core/NumberText.h"
#include "engine/render/objects/Terrain.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "physics/builders/PhysicsMaterialLoader.h"

#include <algorithm>

namespace Corvane::Tumbra2::PhysicsEntityCreator {
namespace {

// Scales this close to 1 count as 1: a mesh at 1.0005 shares the unscaled shape, one at 1.002 gets
// its own.
constexpr float UnitScaleTolerance = 0.001f;

bool IsUnitScale(Vector3 scale)
{
    // The axis that is furthest off decides, so (1, 1, 0.9) is not a unit scale.
    const Vector3 off = glm::abs(scale - 1.0f);
    return std::max({off.x, off.y, off.z}) < UnitScaleTolerance;
}

std::string Text(Vector3 vector)
{
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

// Only the shape may be shared between bodies; filter and material are worked out for each call. A
// custom filter replaces the layer's filter entirely, with no merging.
BodyCollider WithSurface(SharedShape shape, const PhysicsObjectData& data, const ColliderSource& source)
{
    return {std::move(shape),
            source.customFilter ? ToCollisionFilter(*source.customFilter) : GetCollisionFilter(data.collisionLayer),
            GetPhysicsMaterial(data, source.roadMaterial)};
}

SurfaceMaterial ToMaterial(PhysicsBodyType bodyType, const PhysicsMaterialParameters& parameters)
{
    // Rigid bodies are the ones whose collisions are also reported; the others just collide.
    return {bodyType == PhysicsBodyType::Rigid ? CollisionResponse::CollideAndReport : CollisionResponse::Collide,
            parameters.friction, parameters.restitution, ConvertToPhysicsCombinePolicy(parameters.frictionMode),
            ConvertToPhysicsCombinePolicy(parameters.restitutionMode)};
}

/// The game's and the engine's rules are the same four, in the same order.
template <class To, class From>
To ConvertRule(From rule)
{
    // The range test leans on GeometricMean being the first value and ArithmeticMean the last. A
    // rule added outside these bounds would be refused, and one added to a single enumeration
    // would break the cast below.
    if (rule < From::GeometricMean || rule > From::ArithmeticMean)
        throw OutOfRangeError("combinePolicy", rule);
    return static_cast<To>(rule);
}

}  // namespace

BodyCollider CreateCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source)
{
    switch (data.colliderType) {
    case ColliderType::Box: return CreateBoxCollider(data, scale, source);
    case ColliderType::Sphere: return CreateSphereCollider(data, scale, source);
    case ColliderType::Mesh: return CreateMeshCollider(data, scale, source);
    }
    throw OutOfRangeError("colliderType", data.colliderType);
}

BodyCollider CreateBoxCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source)
{
    BoxGeometry box = ParameterToGeometry(data.boxColliderParameters, scale);
    // A bevel may take up at most half of the shortest edge. For size (1, 0.2, 1) the limit is
    // 0.1, so 0.15 is logged and the box gets sharp edges instead of being dropped. As the size is
    // scaled and the bevel is not, a record that is fine at scale 1 can fail on a small item.
    if (box.bevelRadius < 0 || box.bevelRadius > 0.5f * std::min({box.size.x, box.size.y, box.size.z})) {
        const std::string bevel = NumberText::General(box.bevelRadius);
        Log::Error("{}{} : Ori Bevel: {} Size: {} LossyScale: {}", source.where, source.name, bevel,
                   Text(data.boxColliderParameters.size), Text(scale));
        Log::Error("Bevel: {} Size: {}", bevel, Text(box.size));
        box.bevelRadius = 0;
    }
    return WithSurface(CollisionShape::Box(box), data, source);
}

BodyCollider CreateSphereCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source)
{
    return WithSurface(CollisionShape::Sphere(ParameterToGeometry(data.sphereColliderParameters, scale)), data, source);
}

BodyCollider CreateMeshCollider(const PhysicsObjectData& data, Vector3 scale, const ColliderSource& source)
{
    // A collider without a shape is the sign of failure that CreateEntity and ChangeCollider test
    // for.
    if (!source.mesh)
        return {};
    const bool convex = data.meshColliderParameters.convex;
    // Hulls and scaled meshes bypass the cache: its key is the mesh alone and could not tell them
    // from the plain shape.
    if (convex || !IsUnitScale(scale))
        return WithSurface(CreateMeshShape(*source.mesh, scale, convex), data, source);

    // The lookup inserts an empty entry for a new mesh, and the reference lets the next lines fill
    // it in place. The key also keeps the mesh alive until the tracker clears the map.
    SharedShape& cached = EntityTracker::Instance()->meshColliderDic[source.mesh];
    if (!cached)
        cached = CreateMeshShape(*source.mesh, Vector3(1), false);
    return WithSurface(cached, data, source);
}

BodyCollider CreateTerrainCollider(const TerrainData& terrain, CollisionLayer collisionLayer,
                                   [[maybe_unused]] TerrainCollisionMethod collisionMethod)
{
    // Both are met on the triangles, which pass through every sample: the swept contacts of a ball know no other
    // ground. Between the samples they bear a little more than the samples alone would.
    return {
        CollisionShape::HeightField(terrain.heights, terrain.resolution, terrain.resolution, terrain.heightmapScale),
        GetCollisionFilter(collisionLayer),
        GetNotCustomPhysicsMaterial(PhysicsBodyType::Static, PhysicsMaterialType::Stone)};
}

BoxGeometry ParameterToGeometry(const BoxColliderParameters& box, Vector3 lossyScale)
{
    // The centre is scaled along with the size, so an offset box stays in place relative to its
    // item.
    return {Vector3(box.center) * lossyScale, Vector3(box.size) * lossyScale, box.bevelRadius};
}

SphereGeometry ParameterToGeometry(const SphereColliderParameters& sphere, Vector3 lossyScale)
{
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return {Vector3(sphere.center) * lossyScale, sphere.radius * std::max({lossyScale.x, lossyScale.y, lossyScale.z})};
}

SharedShape CreateMeshShape(const Mesh& mesh, Vector3 lossyScale, bool convex)
{
    // Scales a copy, since the mesh itself is shared with others.
    std::vector<Vector3> vertices = mesh.vertices;
    for (Vector3& vertex : vertices)
        vertex *= lossyScale;
    // A hull is made from the points alone, so the triangle indices are not read.
    if (convex)
        return CollisionShape::ConvexHull(vertices);

    const std::vector<int> all = mesh.AllIndices();
    // Drops indices left over after the last full triangle: of 8, the remainder is 2 and the first
    // 6 are kept.
    const std::vector<std::uint32_t> wholeTriangles(all.begin(), all.end() - std::ssize(all) % 3);
    return CollisionShape::Mesh(vertices, wholeTriangles);
}

CollisionFilter ToCollisionFilter(const CollisionFilterParameters& parameters)
{
    return {parameters.belongsTo.mask, parameters.collidesWith.mask};
}

CollisionFilter GetCollisionFilter(CollisionLayer collisionLayer)
{
    return ToCollisionFilter(PhysicsMaterialLoader::Instance()->GetCollisionFilter(collisionLayer));
}

// The order of the tests sets the priority: a road's material if the record asks for it, then the
// record's custom values, then the table entry for its material type.
SurfaceMaterial GetPhysicsMaterial(const PhysicsObjectData& data, std::optional<PhysicsMaterialType> roadMaterial)
{
    if (data.autoGetPhysicsMaterial && roadMaterial)
        return GetNotCustomPhysicsMaterial(data.physicsBodyType, *roadMaterial);
    if (data.customPhysicsMaterial)
        return ToMaterial(data.physicsBodyType, {data.customFrictionMode, data.customFriction,
                                                 data.customRestitutionMode, data.customRestitution});
    return GetNotCustomPhysicsMaterial(data.physicsBodyType, data.physicsMaterialType);
}

SurfaceMaterial GetNotCustomPhysicsMaterial(PhysicsBodyType physicsBodyType, PhysicsMaterialType physicsMaterialType)
{
    return ToMaterial(physicsBodyType, PhysicsMaterialLoader::Instance()->GetMaterialParameters(physicsMaterialType));
}

CombineRule ConvertToPhysicsCombinePolicy(CombinePolicy combinePolicy)
{
    return ConvertRule<CombineRule>(combinePolicy);
}

CombinePolicy ConvertToTumbraCombinePolicy(CombineRule combinePolicy)
{
    return ConvertRule<CombinePolicy>(combinePolicy);
}

}  // namespace Corvane::Tumbra2::PhysicsEntityCreator
