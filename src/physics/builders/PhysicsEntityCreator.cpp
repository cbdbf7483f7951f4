/*
 * Assembles the components of a physics entity from its record. CreateEntity makes the collider
 * first and goes on to CreateBody only if that has a shape. CreateBody gives every body its
 * transform, collider, tag and audio data, adds mass and velocity unless it is static, and adds
 * damping, gravity and buoyancy data if it is rigid. ChangeCollider later replaces the collider
 * and audio data on an existing entity.
 */
#include "physics/builders/PhysicsEntityCreator.h"

#include "engine/core/Log.h"
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2::PhysicsEntityCreator {
namespace {

PhysicsAudioData AudioData(const PhysicsObjectData& data, std::optional<PhysicsMaterialType> roadMaterial)
{
    // The road's material wins only if the record asks for it and the item has one; otherwise the
    // record's own type names the sounds.
    return {data.autoGetPhysicsMaterial && roadMaterial ? *roadMaterial : data.physicsMaterialType,
            data.disableCollisionAudio, data.disableCollisionDamage, data.disableRollAudio};
}

BodyMass MassOf(const PhysicsObjectData& data, const CollisionShape& shape)
{
    // Whatever is not rigid comes out as kinematic, so static bodies must not get here; CreateBody
    // keeps them away.
    BodyMass mass = data.physicsBodyType == PhysicsBodyType::Rigid
                        ? BodyMass::Dynamic(shape.Mass(), data.rigidBodyParameters.mass)
                        : BodyMass::Kinematic();
    // Moves the centre of mass alone; the rest of the mass data stays as computed above.
    if (data.overrideMassDistribution)
        mass.centerOfMass = data.centerOfMass;
    return mass;
}

void AddRigidComponents(EntityManager& entities, Entity body, const RigidBodyParameters& rigid,
                        const CollisionShape& shape, const BodySource& source)
{
    // A threshold of zero or less means no threshold, and the body goes without the tag.
    if (rigid.velocityThreshold > 0)
        entities.Set(body, ForceThresholdTag{rigid.velocityThreshold});
    entities.Set(body, BodyDamping{rigid.linearDrag, rigid.angularDrag});
    entities.Set(body, GravityFactor{rigid.gravityFactor});
    entities.Set<ContactEvents>(body);  // For its sounds, whether or not its item asks.
    entities.Set<LastVelocityData>(body);
    entities.Set(body, RigidbodyData{source.id, rigid.density, source.voxels, shape.LocalBounds().Size(),
                                     rigid.buoyancyVoxelSize});
}

}  // namespace

Entity CreateEntity(EntityManager& entities, const PhysicsObjectData& data, const BodySource& source)
{
    const BodyCollider collider = CreateCollider(data, source.scale, source.collider);
    if (collider.shape)
        return CreateBody(entities, collider, data, source);
    Log::Error("Collider is not created! [{}]", source.collider.name);
    return {};
}

Entity CreateBody(EntityManager& entities, const BodyCollider& collider, const PhysicsObjectData& data,
                  const BodySource& source)
{
    using enum PhysicsBodyType;
    const PhysicsBodyType type = data.physicsBodyType;
    // Checked before Create, so a refused type leaves no half-built entity behind.
    if (type != Static && type != Kinematic && type != Rigid)
        throw Error("其他类型无法创建Entity");
    const CollisionShape& shape = Require(collider.shape);

    const Entity body = entities.Create(LocalTransform{source.pose.position, source.pose.rotation}, collider,
                                        PhysicsObjectTag{source.id, type, data.physicsMaterialType},
                                        AudioData(data, source.collider.roadMaterial));
    // One flag is enough to attach the data and the contact events; the data then carries all
    // three flags, so its reader can tell them apart. Here static and kinematic bodies get
    // ContactEvents too, which rigid ones receive in any case.
    if (data.collisionEnterEvent || data.collisionStayEvent || data.collisionExitEvent) {
        entities.Set(body,
                     PhysicsCollisionData{data.collisionEnterEvent, data.collisionStayEvent, data.collisionExitEvent});
        entities.Set<ContactEvents>(body);
    }
    if (type != Static) {
        entities.Set(body, MassOf(data, shape));
        entities.Set<BodyVelocity>(body);
    }
    if (type == Rigid)
        AddRigidComponents(entities, body, data.rigidBodyParameters, shape, source);
    return body;
}

void ChangeCollider(EntityManager& entities, Entity entity, const PhysicsObjectData& data, Vector3 scale,
                    const ColliderSource& source)
{
    if (!entities.Exists(entity))
        return;
    const BodyCollider collider = CreateCollider(data, scale, source);
    // Returns before anything is set, so the body keeps its former collider and sounds.
    if (!collider.shape)
        return Log::Error("Collider is not created!");
    entities.Set(entity, collider);
    entities.Set(entity, AudioData(data, std::nullopt));
}

}  // namespace Corvane::Tumbra2::PhysicsEntityCreator
