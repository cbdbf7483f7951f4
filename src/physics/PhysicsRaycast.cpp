/*
 * Answers ray, sphere and box queries by handing them to the current DynamicsSystem. Each call
 * reads the filter anew from PhysicsMaterialLoader, so the loader's instance must exist before the
 * first query. The mouse versions turn the camera's ray into a start and an end point and then go
 * through the plain ray queries.
 */
#include "physics/PhysicsRaycast.h"

#include "engine/render/objects/SceneCamera.h"
#include "physics/Services.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "physics/builders/PhysicsMaterialLoader.h"

namespace Corvane::Tumbra2::PhysicsRaycast {
namespace {

CollisionFilter QueryFilter()
{
    return PhysicsEntityCreator::ToCollisionFilter(PhysicsMaterialLoader::Instance()->raycast);
}

Ray MouseRay()
{
    // Without a mouse position the ray goes through screen point (0, 0), so a query still runs and
    // may hit something.
    return Service<CameraRig>::Get().ViewCamera().ScreenToRay(
        Host::Current().input.MousePosition().value_or(Vector2(0)));
}

}  // namespace

std::optional<RayHit> Raycast(Vector3 rayFrom, Vector3 rayTo)
{
    return DynamicsSystem::Current().CastRay(rayFrom, rayTo, QueryFilter());
}

std::vector<RayHit> RaycastAll(Vector3 rayFrom, Vector3 rayTo)
{
    return DynamicsSystem::Current().CastRayAll(rayFrom, rayTo, QueryFilter());
}

std::optional<RayHit> MouseRaycast(float maxDistance)
{
    const Ray ray = MouseRay();
    return Raycast(ray.origin, ray.origin + ray.direction * maxDistance);
}

std::vector<RayHit> MouseRaycastAll(float maxDistance)
{
    const Ray ray = MouseRay();
    return RaycastAll(ray.origin, ray.origin + ray.direction * maxDistance);
}

std::vector<DistanceHit> SphereCastAll(Vector3 center, float radius)
{
    return DynamicsSystem::Current().FindNear(center, radius, QueryFilter());
}

std::vector<DistanceHit> BoxCastAll(Vector3 center, Quaternion rotation, Vector3 size)
{
    // OverlapBox gets half of each edge: size (2, 4, 6) goes in as (1, 2, 3).
    return DynamicsSystem::Current().OverlapBox({center, rotation}, size * 0.5f, QueryFilter());
}

}  // namespace Corvane::Tumbra2::PhysicsRaycast
