/*
 * Turns joint data into a physics joint between two bodies, and rebuilds it at every reset.
 * ApplyData only queues the joint with the loader; ConvertToEntity later fixes the poses, creates
 * the entity, and arranges the optional limit flip and angular spring. The poses and the connected
 * side's anchors are settled at the first conversion and kept through `locked`, so a rebuilt joint
 * keeps its first geometry. While it lives, OnPhysicsUpdate swaps its limits as the angle changes.
 */
#include "level/components/Joint.h"

#include "engine/entities/DefaultWorld.h"
#include "level/components/PhysicsObject.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/loader/TMSXLoader.h"
#include "physics/Components.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/JointCreator.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

constexpr float SeesawBackwardDegrees = 10;
constexpr float SeesawTiltDegrees = 5;

/// Whether the flipped constraints belong to this angle; nothing where the mode leaves them as they are.
std::optional<bool> NeedsFlip(const JointData& data, float angle)
{
    // Here the modes act around a quarter turn, from 45 to 135 degrees either way. With
    // flipOnValueL0 set, 100 asks for the flipped limits and 80 for the usual ones.
    if (data.localFlipMode == JointData::LocalFlipMode::ZeroAnd180) {
        if (std::abs(angle) < 45 || std::abs(angle) > 135)
            return std::nullopt;
        return (angle > 90 || angle <= -90) == data.flipOnValueL0;
    }
    if (std::abs(angle) > 45)
        return std::nullopt;
    // In the other mode the change comes at zero: with flipOnValueL0 set, 20 degrees flips and -20
    // does not. Zero itself counts with the negative side.
    return (angle > 0) == data.flipOnValueL0;
}

}  // namespace

void Describe(EnumContract<Joint::SpringJointMethod>& contract)
{
    contract.Values({"None", "Turnstile", "SeesawBoard"});
}

void Joint::Describe(Contract<Joint>& contract)
{
    contract.Member("setJointToPhysicsObject", &Joint::setJointToPhysicsObject)
        .Member("springJointMethod", &Joint::springJointMethod);
}

void Joint::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    if (springJointMethod == SpringJointMethod::SeesawBoard)
        TurnSeesawForward();
}

void Joint::TurnSeesawForward()
{
    Transform& frame = Require(Object().Parent()).transform;
    const Vector3 angles = ToEuler(frame.Rotation());
    // A parent with a yaw of 172 is 8 degrees from backward and is turned to -8; one of 165 is
    // left alone.
    if (std::abs(DeltaAngle(180, angles.y)) > SeesawBackwardDegrees)
        return;
    frame.SetRotation(FromEuler(angles - Vector3(0, 180, 0)));
    GetTransform().SetLocalRotation(AngleAxis(SeesawTiltDegrees, Axis::Right));

    // Resets must bring the board back as the joint will know it.
    item->initialLocalTrans = TransformInfo(GetTransform(), true);
    item->initialGlobalTrans = TransformInfo(GetTransform(), false);
}

void Joint::ApplyData()
{
    // Building waits because ConvertToEntity reads the entities of both bodies, which must exist
    // by then.
    TMSXLoader::Instance()->jointBuffer.Add(*this);
}

void Joint::ResetApply(bool)
{
    Guard(Object().name, [this] {
        // The old entity and its callback must go before the joint is queued again, or they would
        // live on beside the new ones.
        DestroyEntity();
        ApplyData();
    });
}

PhysicsObject* Joint::GetPhysicsObject(bool isA) const
{
    // The sources are tried in a fixed order: the item's own body, for side A only, then the
    // objects set directly, then the ids. A forced object without a body gives null and does not
    // fall back to the id.
    if (isA && data.connectSelf)
        return item->physicsObject.Get();
    if (data.forceObjectTarget) {
        const Ref<SceneObject>& object = isA ? data.physicsObjectAItem : data.physicsObjectBItem;
        const Item* target = object ? object->Find<Item>() : nullptr;
        return target ? target->physicsObject.Get() : nullptr;
    }
    const std::string& guid = isA ? data.physicsObjectA : data.physicsObjectB;
    if (guid.empty())
        return nullptr;
    return ItemDictionaryManager::GetItemComponent<PhysicsObject>(ItemDictionaryManager::GetIntIdFromGuid(guid));
}

Entity Joint::GetEntity(bool isA) const
{
    const PhysicsObject* body = GetPhysicsObject(isA);
    return body ? body->entity : Entity();
}

Pose Joint::GetRigidTransform(bool isA) const
{
    // Once locked, the kept poses are returned wherever the bodies have moved since. Before that,
    // a side without a body has the default pose.
    if (locked)
        return isA ? _lockedWorldFromA : _lockedWorldFromB;
    const PhysicsObject* body = GetPhysicsObject(isA);
    return body ? body->GetTransform().WorldPose() : Pose();
}

void Joint::LockJointInfo()
{
    _lockedWorldFromA = WorldFromA();
    _lockedWorldFromB = WorldFromB();
    // This must come before `locked` is set, since UpdateAuto returns at once on a locked joint.
    UpdateAuto();
    locked = true;
}

void Joint::UpdateAuto()
{
    if (locked)
        return;
    if (data.jointType == JointType::Fixed) {
        // Done even without AutoSetConnected, so that the quaternions follow the Euler angles in
        // the data.
        data.OrientationLocalQuaternion = FromEuler(data.OrientationLocal);
        data.OrientationInConnectedEntityQuaternion = FromEuler(data.OrientationInConnectedEntity);
    }
    if (!data.AutoSetConnected)
        return;

    // Takes a point from A's space to B's. With A at x = 5 and B at x = 2, both unrotated, the
    // local point (1, 0, 0) becomes (4, 0, 0) in B.
    const Pose bFromA = Inverse(WorldFromB()) * WorldFromA();
    data.PositionInConnectedEntity = bFromA * Vector3(data.PositionLocal);
    switch (data.jointType) {
    case JointType::LimitedHinge:
    case JointType::Prismatic:
    case JointType::Custom:
        // Axes are directions, so they take the rotation alone. These three types need a second
        // axis and fall through to share the hinge's line for the first.
        data.PerpendicularAxisInConnectedEntity = bFromA.rotation * Vector3(data.PerpendicularAxisLocal);
        [[fallthrough]];
    case JointType::Hinge: data.AxisInConnectedEntity = bFromA.rotation * Vector3(data.AxisLocal); break;
    case JointType::Fixed:
        data.OrientationInConnectedEntityQuaternion = bFromA.rotation * data.OrientationLocalQuaternion;
        data.OrientationInConnectedEntity = ToEuler(data.OrientationInConnectedEntityQuaternion);
        break;
    default: break;
    }
}

void Joint::ConvertToEntity()
{
    LockJointInfo();
    JointSource source{GetEntity(true), GetEntity(false), WorldFromA(), WorldFromB()};
    if (setJointToPhysicsObject)
        source.carrier = item->physicsObject->entity;
    entity = JointCreator::CreateJoint(data, source);
    if (entity)
        EntityTracker::Instance()->RegisterEntity(entity);

    if (data.enableLocalFlip) {
        // The flag may still be true from the entity before a reset. Left so, OnPhysicsUpdate
        // would take the new joint's limits as already flipped.
        data.isFliped = false;
        _registerGuid =
            AfterPhysicsUpdateSystem::RegisterAction(Object().name + "_Joint", this, &Joint::OnPhysicsUpdate);
    }
    // The spring is a component of body A and not of the joint, and is added in a later pass
    // through its own buffer.
    if (data.enableAngularSpring)
        TMSXLoader::Instance()->addSpringJointBuffer.Add(this, &Joint::AddSpringJoint);
}

void Joint::DestroyEntity()
{
    // Emptying the fields as they are read keeps a second call from releasing the same entity or
    // callback again.
    EntityTracker::Condemn(std::exchange(entity, {}));
    if (!_registerGuid.empty())
        AfterPhysicsUpdateSystem::UnregisterAction(Object().name + "_Joint", std::exchange(_registerGuid, {}));
}

void Joint::AddSpringJoint()
{
    const Entity body = GetEntity(true);
    if (!body)
        return;
    const Quaternion rotation = GetTransform().Rotation();
    const bool isTurnstile = springJointMethod == SpringJointMethod::Turnstile;
    // A turnstile springs back to the yaw it has now, so one placed at 30 degrees returns to 30;
    // the other methods use the angle in the data.
    DefaultWorld::Entities().Set(body,
                                 RotationSpringJointData{rotation, rotation * Vector3(data.springTargetAxis),
                                                         isTurnstile ? ToEuler(rotation).y : data.springTargetAngle,
                                                         data.springElastic, data.allowInvertAngle});
}

void Joint::RemoveAngularSpring()
{
    DefaultWorld::Entities().Remove<RotationSpringJointData>(GetEntity(true));
}

void Joint::OnPhysicsUpdate()
{
    if (!data.enableLocalFlip || !DefaultWorld::Entities().Exists(entity))
        return;
    const Vector3 angles = ToEuler(GetTransform().LocalRotation());
    // The first axis marked, in the order x, y, z, decides; with none marked the angle is 0.
    const float angle = data.flipInAxis.x ? angles.x : data.flipInAxis.y ? angles.y : data.flipInAxis.z ? angles.z : 0;
    // DeltaAngle brings the angle to the signed range that NeedsFlip expects: 350 becomes -10.
    const std::optional<bool> needFlip = NeedsFlip(data, DeltaAngle(0, angle));
    // Limits are written only on a change, and stay as they are in the zones where NeedsFlip gives
    // no answer.
    if (!needFlip || *needFlip == data.isFliped)
        return;

    DefaultWorld::Entities().Edit<BodyJoint>(entity).limits =
        JointCreator::ToLimits(*needFlip ? data.flipConstraints : data.constraints);
    data.isFliped = *needFlip;
    Log::Info("Set {} Constrains", *needFlip ? "Flip" : "UnFlip");
}

}  // namespace Corvane::Tumbra2
