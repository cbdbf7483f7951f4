/*
 * Describes joint records and their enums to the contract system, which ties each member to the
 * names it is stored under. `JointData` builds on the contract of `ItemComponentData`, while
 * `JointConstraint` stands alone and is held in the joint's lists. Once a joint has been read, a
 * hook settles which way of naming its two bodies takes precedence.
 */
#include "physics/records/JointData.h"

#include "engine/scene/documents/Links.h"

namespace Corvane::Tumbra2 {

// A free function, because an enum cannot hold a static `Describe` as the records do.
void Describe(EnumContract<JointType>& contract)
{
    // The list names no enumerators, so each name is tied to its value by its place alone. Add or
    // move a name only together with the enum, or stored joints will be read as another type.
    contract.Values(
        {"BallAndSocket", "Fixed", "Hinge", "LimitedDistance", "LimitedHinge", "Prismatic", "LimitDOF", "Custom"});
}

void Describe(EnumContract<ConstraintType>& contract)
{
    contract.Values({"Linear", "Angular"});
}

void Describe(EnumContract<JointData::LocalFlipMode>& contract)
{
    // Tied by place as well, so the order must stay that of `LocalFlipMode`.
    contract.Values({"Neg90And90", "ZeroAnd180"});
}

void JointConstraint::Describe(Contract<JointConstraint>& contract)
{
    // Keys cannot be worked out from the member names: `type` has `ConstraintType`, and
    // `constrainedAxes` has the singular `ConstrainedAxis`. The extension data is registered here
    // because this record has no base to do it, whereas a joint gets it through
    // `SceneObjectComponent`.
    contract.Name("JointConstraint")
        .Extension(&JointConstraint::extensionData)
        .Member("type", &JointConstraint::type, Key{"ConstraintType"})
        .Member("constrainedAxes", &JointConstraint::constrainedAxes, Key{"ConstrainedAxis"})
        .Member("minMax", &JointConstraint::minMax, Key{"MinMax"})
        .Member("enableSpring", &JointConstraint::enableSpring, Key{"EnableSpring"})
        .Member("springFrequency", &JointConstraint::springFrequency, Key{"SpringFrequency"})
        .Member("springDamping", &JointConstraint::springDamping, Key{"SpringDamping"});
}

// One item is enough: a record read with `forceObjectTarget` false and only `physicsObjectBItem`
// set ends up true. With neither set the flag keeps the value it was read with, so this never
// turns it off. It has to run after the whole record is read, since the flag is listed ahead of
// both items.
void JointData::PreferAuthoredItems()
{
    if (physicsObjectAItem || physicsObjectBItem)
        forceObjectTarget = true;
}

void JointData::Describe(Contract<JointData>& contract)
{
    contract.Name("Joint")
        .Base<ItemComponentData>()
        .Member("physicsObjectA", &JointData::physicsObjectA, Key{"PhysicsObjectA"})
        .Member("physicsObjectB", &JointData::physicsObjectB, Key{"PhysicsObjectB"})
        .Member("forceObjectTarget", &JointData::forceObjectTarget)
        .Member("physicsObjectAItem", &JointData::physicsObjectAItem)
        .Member("physicsObjectBItem", &JointData::physicsObjectBItem)
        .Member("connectSelf", &JointData::connectSelf, Key{"ConnectSelf"})
        .Member("EnableCollision", &JointData::EnableCollision, Key{"EnableCollision"})
        .Member("jointType", &JointData::jointType, Key{"JointType"})
        .Member("AutoSetConnected", &JointData::AutoSetConnected, Key{"AutoSetConnected"})
        .Member("PositionLocal", &JointData::PositionLocal, Key{"PositionLocal"})
        .Member("PositionInConnectedEntity", &JointData::PositionInConnectedEntity, Key{"PositionInConnectedEntity"})
        .Member("AxisLocal", &JointData::AxisLocal, Key{"AxisLocal"})
        .Member("AxisInConnectedEntity", &JointData::AxisInConnectedEntity, Key{"AxisInConnectedEntity"})
        .Member("PerpendicularAxisLocal", &JointData::PerpendicularAxisLocal, Key{"PerpendicularAxisLocal"})
        .Member("PerpendicularAxisInConnectedEntity", &JointData::PerpendicularAxisInConnectedEntity,
                Key{"PerpendicularAxisInConnectedEntity"})
        .Member("MinAngle", &JointData::MinAngle, Key{"MinAngle"})
        .Member("MaxAngle", &JointData::MaxAngle, Key{"MaxAngle"})
        .Member("MinDistance", &JointData::MinDistance, Key{"MinDistance"})
        .Member("MaxDistance", &JointData::MaxDistance, Key{"MaxDistance"})
        .Member("MinDistanceOnAxis", &JointData::MinDistanceOnAxis, Key{"MinDistanceOnAxis"})
        .Member("MaxDistanceOnAxis", &JointData::MaxDistanceOnAxis, Key{"MaxDistanceOnAxis"})
        .Member("OrientationLocal", &JointData::OrientationLocal, Key{"OrientationLocal"})
        .Member("OrientationInConnectedEntity", &JointData::OrientationInConnectedEntity,
                Key{"OrientationInConnectedEntity"})
        .Member("LockLinearAxes", &JointData::LockLinearAxes, Key{"LockLinearAxes"})
        .Member("LockAngularAxes", &JointData::LockAngularAxes, Key{"LockAngularAxes"})
        .Member("constraints", &JointData::constraints, Key{"Constraints"})
        .Member("enableLocalFlip", &JointData::enableLocalFlip)
        .Member("localFlipMode", &JointData::localFlipMode)
        .Member("flipInAxis", &JointData::flipInAxis)
        .Member("flipOnValueL0", &JointData::flipOnValueL0)
        .Member("flipConstraints", &JointData::flipConstraints)
        .Member("enableAngularSpring", &JointData::enableAngularSpring, Key{"EnableAngularSpring"})
        .Member("springTargetAngle", &JointData::springTargetAngle, Key{"SpringTargetAngle"})
        .Member("springTargetAxis", &JointData::springTargetAxis, Key{"SpringTargetAxis"})
        .Member("allowInvertAngle", &JointData::allowInvertAngle, Key{"AllowInvertAngle"})
        .Member("springElastic", &JointData::springElastic, Key{"SpringElastic"})
        .AfterRead(&JointData::PreferAuthoredItems);
}

}  // namespace Corvane::Tumbra2
