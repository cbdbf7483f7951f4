/*
 * Makes bodies float in water volumes, wets balls, and reports how bodies cross water surfaces.
 * Volumes and surfaces are separate entities, each with its own trigger overlaps, and both use
 * `GetWaterLevel` to find the surface at a point. Buoyancy runs first and edits velocities, so the
 * surface reports carry speeds that include this step's lift.
 */
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "physics/Components.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

// Counted per step and not scaled by time, so a different step length changes how fast a ball gets
// wet.
constexpr float WetnessPerStep = 0.25f;

/// The height of the surface above or below that point. Tilted water is a slope.
float GetWaterLevel(Vector3 point, const LocalTransform& water)
{
    // Solves the plane of the surface for y at the point's x and z. With the normal (0.6, 0.8, 0),
    // a point 4 m along x has its surface 0.6 * 4 / 0.8 = 3 m below the water's origin. The water
    // must not stand on edge, where `normal.y` is 0.
    const Vector3 normal = water.rotation * Axis::Up;
    const Vector3 offset = point - water.position;
    return water.position.y - (normal.x * offset.x + normal.z * offset.z) / normal.y;
}

/// Each voxel is lifted by its share of the displaced water, so a body rights itself as it floats.
void ApplyBuoyancyForce(EntityManager& entities, Entity body, Vector3 gravity, const WaterData& water,
                        const LocalTransform& waterPlace)
{
    const auto& rigid = entities.Get<RigidbodyData>(body);
    const auto& mass = entities.Get<BodyMass>(body);
    const auto& place = entities.Get<LocalTransform>(body);
    const float voxelHeight = rigid.colliderBounds.y * rigid.normalizedVoxelSize;
    // Each of these would be a divisor of zero below. An inverse mass of 0 also means a body that
    // no impulse moves.
    if (mass.inverseMass == 0 || rigid.density == 0 || voxelHeight == 0 || rigid.buoyancyVoxels.empty())
        return;

    // Mass over density is the body's volume, so this is the weight of the water it displaces when
    // fully under. A body of 2 kg and density 500 in water of 1000, with gravity 10, gets 40 N,
    // twice its weight, and so floats half submerged.
    const Vector3 fullLift = -gravity * water.density / (mass.inverseMass * rigid.density);
    const Vector3 voxelImpulse =
        waterPlace.rotation * fullLift * (Time::FixedDeltaTime / static_cast<float>(rigid.buoyancyVoxels.size()));
    BodyVelocity& velocity = entities.Edit<BodyVelocity>(body);
    for (const Vector3& voxel : rigid.buoyancyVoxels) {
        const Vector3 point = place.TransformPoint(voxel);
        // A voxel's point is its centre, hence the half. For a voxel 0.5 m high, a centre at the
        // surface gives 0.5, one 0.25 m below gives 1, and one 0.25 m above gives 0.
        const float submerged = Clamp01((GetWaterLevel(point, waterPlace) - point.y) / voxelHeight + 0.5f);
        ApplyImpulse(velocity, mass, place, voxelImpulse * submerged, point);
    }
}

void ReportCrossing(const EntityManager& entities, Entity body, TouchState state, const LocalTransform& surface)
{
    EnvironmentInteractManager& environment = *EnvironmentInteractManager::Instance();
    const Vector3 velocity = entities.Get<BodyVelocity>(body).linear;
    const Vector3 position = entities.Get<LocalTransform>(body).position;
    if (state == TouchState::Enter) {
        const Vector3 size = entities.Get<RigidbodyData>(body).colliderBounds;
        // The size of the splash is the mean of the three extents: 1, 2 and 3 give 2.
        environment.OnObjectEnterWater(position, velocity, (size.x + size.y + size.z) / 3);
    }
    if (!entities.Has<PlayerTag>(body))
        return;
    // The point on the surface straight above or below the ball's centre.
    const Vector3 surfacePoint{position.x, GetWaterLevel(position, surface), position.z};
    switch (state) {
    case TouchState::Enter: return environment.OnPlayerEnterWater(surfacePoint);
    case TouchState::Stay: return environment.OnPlayerStayWater(surfacePoint, velocity);
    case TouchState::Exit: return environment.OnPlayerExitWater();
    }
}

}  // namespace

WaterBuoyancySystem::WaterBuoyancySystem()
{
    RunAfter<DynamicsSystem>();
    RunWhileAny<StepSettings, WaterData>();
}

void WaterBuoyancySystem::Update(EntityManager& entities)
{
    const Vector3 gravity = entities.FindSingle<StepSettings>()->gravity;
    entities.Each<const WaterData, const LocalTransform, const TriggerEvents>(
        [&](Entity, const WaterData& water, const LocalTransform& place, const TriggerEvents& overlaps) {
            for (const auto& [body, state] : overlaps.entries) {
                // Lift and wetness begin the step after entry. A body in two volumes gets both
                // from each.
                if (state != TouchState::Stay || !entities.Has<RigidbodyData>(body))
                    continue;
                ApplyBuoyancyForce(entities, body, gravity, water, place);
                if (const auto* player = entities.Find<PlayerTag>(body))
                    EnvironmentInteractManager::Instance()->OnPlayerReceiveWetness(player->ballType, WetnessPerStep,
                                                                                   water.kill, water.damage);
            }
        });
}

WaterSurfaceSystem::WaterSurfaceSystem()
{
    RunAfter<WaterBuoyancySystem>();
    RunWhileAny<WaterSurfaceTag>();
}

void WaterSurfaceSystem::Update(EntityManager& entities)
{
    entities.Each<const WaterSurfaceTag, const LocalTransform, const TriggerEvents>(
        [&](Entity, const WaterSurfaceTag&, const LocalTransform& surface, const TriggerEvents& overlaps) {
            // Unlike buoyancy, this passes on every state, as entering and leaving matter here.
            for (const auto& [body, state] : overlaps.entries)
                if (entities.Has<RigidbodyData>(body))
                    ReportCrossing(entities, body, state, surface);
        });
}

}  // namespace Corvane::Tumbra2
