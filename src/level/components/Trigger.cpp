/*
 * Gives an item a volume that reports what enters, stays in or leaves it. Conversion builds a
 * shape and a filter from the record and creates an entity that carries them with the item's id.
 * After physics updates the item's pose is compared with the one last written, and the entity is
 * moved if the two differ enough. Events come in through `OnReceiveEvent` and go on to the
 * callbacks that the record asks for. `_lastPose` links conversion, outside moves and that
 * comparison, so each write to the entity's place updates it too.
 */
#include "level/components/Trigger.h"

#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "framework/utility/CallbackListExtensions.h"
#include "level/components/ColliderMesh.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "physics/builders/PhysicsMaterialLoader.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

// An item that has moved and turned less than this counts as still.
constexpr float StillMetres = 1e-5f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit lies at a turn of about 0.16 degrees.
constexpr float StillRotationDot = 0.999999f;

CollisionFilter FilterOf(const TriggerData& data)
{
    return PhysicsEntityCreator::ToCollisionFilter(PhysicsMaterialLoader::Instance()->GetTriggerCollisionFilter(
        data.triggerWithPlayer, data.triggerWithRigidBody, data.triggerWithMachinery, data.triggerWithStaticRoad,
        data.triggerWithStopper, data.triggerWithWithoutPlayer, data.triggerWithOnlyPlayer, data.triggerWithNone));
}

/// As the body builder writes a vector of the engine; a stored `Float3` writes itself as JSON.
std::string Text(Vector3 vector)
{
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

SharedShape BoxShape(const BoxColliderParameters& parameters, Vector3 scale, const SceneObject& object)
{
    BoxGeometry box = PhysicsEntityCreator::ParameterToGeometry(parameters, scale);
    // A bevel cannot be wider than half the thinnest side, measured after scaling: a box of 2 by 1
    // by 0.4 takes at most 0.2. A radius of 0.3 there is logged and becomes 0, so the trigger
    // still gets a sharp-edged box.
    if (box.bevelRadius < 0 || box.bevelRadius > std::min({box.size.x, box.size.y, box.size.z}) / 2) {
        Log::Error("{}{} --- Ori Bevel: {} Size: {} LossyScale: {}", ColliderPlace(object), object.name,
                   parameters.bevelRadius, parameters.size.ToString(), Text(scale));
        Log::Error("Bevel: {} Size: {}", box.bevelRadius, Text(box.size));
        box.bevelRadius = 0;
    }
    return CollisionShape::Box(box);
}

}  // namespace

void Trigger::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    AfterPhysicsUpdateSystem::RegisterAction(Object().name + "_Trigger", this, &Trigger::OnPhysicsUpdate);
    syncTransform = true;
}

void Trigger::OnSetTransform(const Transform& transform)
{
    // Before conversion and after destruction there is nothing to move. `_lastPose` is left alone
    // then, and conversion sets it afresh.
    if (!DefaultWorld::Entities().Exists(entity))
        return;
    _lastPose = transform.WorldPose();
    DefaultWorld::Entities().Set(entity, LocalTransform{_lastPose.position, _lastPose.rotation});
}

void Trigger::ConvertToEntity()
{
    Log::Info("Create Trigger: {}", Object().name);
    // The response makes the body report overlaps instead of pushing others away.
    const BodyCollider collider{CreateShape(), FilterOf(data), {.response = CollisionResponse::Trigger, .friction = 0}};
    // A mesh trigger whose item yields no mesh ends here: `entity` stays null, and
    // `OnPhysicsUpdate` passes over it.
    if (!collider.shape)
        return;
    // Taken at creation, so that the first update does not see a move that never happened.
    _lastPose = GetTransform().WorldPose();
    entity = DefaultWorld::Entities().Create(
        LocalTransform{_lastPose.position, _lastPose.rotation}, collider, TriggerEvents(),
        TriggerTag{item->id, data.triggerEnterEvent, data.triggerStayEvent, data.triggerExitEvent});
    EntityTracker::Instance()->RegisterEntity(entity);
}

void Trigger::DestroyEntity()
{
    // Clears `entity` as it is handed over, so the next physics update finds none and returns.
    EntityTracker::Condemn(std::exchange(entity, {}));
}

SharedShape Trigger::CreateShape() const
{
    const Vector3 scale = GetTransform().WorldScale();
    switch (data.colliderType) {
    case ColliderType::Box: return BoxShape(data.boxColliderParameters, scale, Object());
    case ColliderType::Sphere:
        return CollisionShape::Sphere(PhysicsEntityCreator::ParameterToGeometry(data.sphereColliderParameters, scale));
    case ColliderType::Mesh:
        const std::shared_ptr<Mesh> mesh = GetMesh();
        return mesh ? PhysicsEntityCreator::CreateMeshShape(*mesh, scale, false) : nullptr;
    }
    // Reached when the record holds a type that no case handles.
    throw OutOfRangeError("colliderType", data.colliderType);
}

std::shared_ptr<Mesh> Trigger::GetMesh() const
{
    return item ? ColliderMesh(*item, data.meshColliderParameters) : nullptr;
}

void Trigger::OnReceiveEvent(const TriggerEvent& triggerEvent)
{
    // A trigger on an inactive object still has its entity, so its events are dropped here
    // instead.
    if (!Object().IsActive())
        return;
    using enum TriggerEvent::TriggerEventType;
    const auto type = triggerEvent.triggerEventType;
    if (type == Enter && data.triggerEnterEvent)
        CallbackListExtensions::RaiseGuarded(onTriggerEnter, triggerEvent);
    else if (type == Stay && data.triggerStayEvent)
        CallbackListExtensions::RaiseGuarded(onTriggerStay, triggerEvent);
    else if (type == Exit && data.triggerExitEvent)
        CallbackListExtensions::RaiseGuarded(onTriggerExit, triggerEvent);
}

void Trigger::OnPhysicsUpdate()
{
    if (!syncTransform || !entity)
        return;
    const Pose pose = GetTransform().WorldPose();
    // Compares with the pose last written and not with that of the previous step, so slow drift
    // adds up: at 0.000004 m a step, the third step reaches 0.000012 m and is written. Either a
    // move or a turn is enough.
    if (glm::distance(pose.position, _lastPose.position) >= StillMetres ||
        glm::dot(pose.rotation, _lastPose.rotation) <= StillRotationDot)
        OnSetTransform(GetTransform());
}

}  // namespace Corvane::Tumbra2
