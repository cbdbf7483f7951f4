/*
 * Builds the physics entity of an item from its record and keeps the two in step. Conversion
 * gathers pose, scale, buoyancy points and collider source, creates the entity, and registers it
 * with the tracker and under the item's id. A reset either destroys the body and queues it in the
 * loader's buffer, or rewinds it in place, depending on its type. The velocity and layer methods
 * write straight to the entity's components, so they need a body that exists; `destroyed` tells a
 * reset that one was taken away.
 */
#include "level/components/PhysicsObject.h"

#include "engine/entities/DefaultWorld.h"
#include "framework/utility/CallbackListExtensions.h"
#include "level/components/BuoyancyPoints.h"
#include "level/components/ColliderMesh.h"
#include "level/components/RoadComponent.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/loader/TMSXLoader.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"

namespace Corvane::Tumbra2 {

void PhysicsObject::Describe(Contract<PhysicsObject>& contract)
{
    contract.Member("enableSMR", &PhysicsObject::enableSMR)
        .Member("SMRSpeed", &PhysicsObject::SMRSpeed)
        .Member("SMRTimeOffset", &PhysicsObject::SMRTimeOffset)
        .Member("SMRMovingLength", &PhysicsObject::SMRMovingLength)
        .Member("useCustomCollisionFilter", &PhysicsObject::useCustomCollisionFilter)
        .Member("customCollisionFilter", &PhysicsObject::customCollisionFilter);
}

void PhysicsObject::ApplyData()
{
    ConvertToEntity();
    if (enableSMR)
        Log::Info("Apply Simple Move Tag: {} -> {}", Object().name, Float3(GetTransform().Position()).ToString());
}

void PhysicsObject::ResetApply(bool)
{
    // A body of any type that was destroyed comes back this way, a static one included.
    // `DestroyEntity` sets `destroyed`, and it stays set until `ConvertToEntity` clears it.
    if (destroyed || data.physicsBodyType == PhysicsBodyType::Rigid) {
        DestroyEntity();
        TMSXLoader::Instance()->physicsObjectBuffer.Add(*this);
    } else if (entity && data.physicsBodyType == PhysicsBodyType::Kinematic) {
        // A moving road gets its tag set anew instead of being rewound, so its velocity and pose
        // are not touched here.
        if (enableSMR)
            return StartMovingRoad();
        // The velocity goes to zero along with the pose; otherwise the body would leave its
        // initial place with the speed it had before the reset.
        ResetVelocity();
        DefaultWorld::Entities().Set(
            entity, LocalTransform{item->initialGlobalTrans.positon, item->initialGlobalTrans.rotation});
    }
}

void PhysicsObject::OnSetTransform(const Transform& transform)
{
    // Static bodies are skipped: moving the item leaves their entity where it was built.
    if (entity && data.physicsBodyType != PhysicsBodyType::Static)
        DefaultWorld::Entities().Set(entity, LocalTransform{transform.Position(), transform.Rotation()});
}

void PhysicsObject::ConvertToEntity()
{
    destroyed = false;
    // Must come before `source` is filled, which hands the points on to the builder. Other body
    // types pass on whatever `voxels` holds, which is empty if it was never set.
    if (data.physicsBodyType == PhysicsBodyType::Rigid)
        voxels = GetVoxels();

    const BodySource source{item->id, GetTransform().WorldPose(), GetTransform().WorldScale(), voxels,
                            GetColliderSource()};
    entity = PhysicsEntityCreator::CreateEntity(DefaultWorld::Entities(), data, source);
    // Without an entity nothing is registered, and `entity` stays null, which the checks in
    // `ResetApply` and `OnSetTransform` rely on.
    if (!entity)
        return;

    EntityTracker::Instance()->RegisterEntity(entity);
    ItemDictionaryManager::RegisterEntity(entity, item->id);
    // Ties the entity to the item's object; a static body gets no such tag.
    if (data.physicsBodyType != PhysicsBodyType::Static)
        DefaultWorld::Entities().Set(entity, SyncEntityTransformTag{Object()});
    if (enableSMR)
        StartMovingRoad();
}

void PhysicsObject::DestroyEntity()
{
    destroyed = true;
    // The member is emptied in the same step, so later checks of `entity` see that there is no
    // body.
    EntityTracker::Condemn(std::exchange(entity, {}));
}

void PhysicsObject::StartMovingRoad()
{
    // Stores the item's position at this moment in the tag, so the item must already stand where
    // it belongs.
    DefaultWorld::Entities().Set(
        entity, SimpleMovingRoadTag{SMRSpeed, SMRMovingLength, SMRTimeOffset, GetTransform().Position()});
}

void PhysicsObject::SetCollisionLayer(CollisionLayer collisionLayer)
{
    DefaultWorld::Entities().Edit<BodyCollider>(entity).filter =
        PhysicsEntityCreator::GetCollisionFilter(collisionLayer);
}

void PhysicsObject::SetSimulate(bool isSimulate)
{
    if (isSimulate)
        DefaultWorld::Entities().Remove<NotSimulated>(entity);
    else
        DefaultWorld::Entities().Set<NotSimulated>(entity);
}

BodyVelocity PhysicsObject::GetVelocity() const
{
    return DefaultWorld::Entities().Get<BodyVelocity>(entity);
}

void PhysicsObject::SetVelocity(Vector3 linear, Vector3 angular)
{
    DefaultWorld::Entities().Edit<BodyVelocity>(entity) = {linear, angular};
}

float PhysicsObject::GetInverseMass() const
{
    // Looks the mass up with `Find`, since a body may lack that component; its absence reads as 0,
    // that is, as a body that no force can move.
    const auto* mass = DefaultWorld::Entities().Find<BodyMass>(entity);
    return mass ? mass->inverseMass : 0;
}

void PhysicsObject::SetInverseMass(float value)
{
    if (DefaultWorld::Entities().Has<BodyMass>(entity))
        DefaultWorld::Entities().Edit<BodyMass>(entity).inverseMass = value;
}

void PhysicsObject::MoveKinematicTo(Vector3 position, Quaternion rotation)
{
    MoveBetween(DefaultWorld::Entities().Get<LocalTransform>(entity).ToPose(), {position, rotation});
}

void PhysicsObject::MoveBetween(const Pose& from, const Pose& to)
{
    EntityManager& entities = DefaultWorld::Entities();
    // One fixed step is the time allowed, so the rate is its inverse: a step of 0.02 s gives 50,
    // and a move of 0.1 m needs 5 m/s. The velocity replaces the old one and stays until something
    // changes it. The body needs a `BodyMass`.
    entities.Edit<BodyVelocity>(entity) =
        VelocityToTarget(entities.Get<BodyMass>(entity), from, to, 1 / Time::FixedDeltaTime);
}

std::shared_ptr<Mesh> PhysicsObject::GetMesh() const
{
    return item ? ColliderMesh(*item, data.meshColliderParameters) : nullptr;
}

// Needs `item` to be set, unlike `GetMesh`, which returns null without one.
ColliderSource PhysicsObject::GetColliderSource() const
{
    ColliderSource source{Object().name};
    source.where = ColliderPlace(Object());
    if (data.colliderType == ColliderType::Mesh)
        source.mesh = GetMesh();
    if (item->roadGenerator)
        source.roadMaterial = item->roadGenerator->PhysicsMaterial();
    if (useCustomCollisionFilter)
        source.customFilter = customCollisionFilter;
    return source;
}

std::vector<Vector3> PhysicsObject::GetVoxels() const
{
    // Builds a collider just to sample its shape, apart from the one that the body gets. No shape
    // gives no points.
    const SharedShape shape =
        PhysicsEntityCreator::CreateCollider(data, GetTransform().WorldScale(), GetColliderSource()).shape;
    return shape ? BuoyancyPoints(*shape, data.rigidBodyParameters.buoyancyVoxelSize) : std::vector<Vector3>();
}

void PhysicsObject::OnReceiveEvent(const CollisionEvent& collisionEvent)
{
    using enum CollisionEvent::CollisionEventType;
    const auto type = collisionEvent.collisionEventType;
    // An event whose flag is off in the record falls through the other branches, as their types do
    // not match, and is dropped.
    if (type == Enter && data.collisionEnterEvent)
        CallbackListExtensions::RaiseGuarded(onCollisionEnter, collisionEvent);
    else if (type == Stay && data.collisionStayEvent)
        CallbackListExtensions::RaiseGuarded(onCollisionStay, collisionEvent);
    else if (type == Exit && data.collisionExitEvent)
        CallbackListExtensions::RaiseGuarded(onCollisionExit, collisionEvent);
}

}  // namespace Corvane::Tumbra2
