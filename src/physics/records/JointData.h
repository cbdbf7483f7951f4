#pragma once

#include "engine/scene/SceneObject.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

enum class JointType { BallAndSocket, Fixed, Hinge, LimitedDistance, LimitedHinge, Prismatic, LimitDOF, Custom };
enum class ConstraintType { Linear, Angular };

/// One limit of a custom joint.
struct JointConstraint {
    ConstraintType type = ConstraintType::Linear;
    Bool3 constrainedAxes;
    Float2 minMax;  ///< Metres or degrees.
    bool enableSpring = false;
    float springFrequency = 0;  ///< Hertz.
    float springDamping = 0;    ///< 1 is critical.
    ExtensionData extensionData;

    static void Describe(Contract<JointConstraint>& contract);
};

/// A joint between body A and body B. "Local" is in the frame of A, "InConnectedEntity" in that of B.
struct JointData : ItemComponentData {
    enum class LocalFlipMode { Neg90And90, ZeroAnd180 };

    std::string physicsObjectA, physicsObjectB;  ///< The items' GUIDs.
    bool forceObjectTarget = false;              ///< The references are used in place of the GUIDs.
    Ref<SceneObject> physicsObjectAItem, physicsObjectBItem;
    bool connectSelf = true;  ///< Body A is that of the joint's own item.
    bool EnableCollision = false;

    JointType jointType = JointType::BallAndSocket;
    bool AutoSetConnected = true;  ///< Side B follows from side A and the poses of the bodies.
    Float3 PositionLocal, PositionInConnectedEntity;
    Float3 AxisLocal, AxisInConnectedEntity;
    Float3 PerpendicularAxisLocal, PerpendicularAxisInConnectedEntity;
    float MinAngle = 0, MaxAngle = 0;
    float MinDistance = 0, MaxDistance = 0;
    float MinDistanceOnAxis = 0, MaxDistanceOnAxis = 0;
    Float3 OrientationLocal, OrientationInConnectedEntity;
    Quaternion OrientationLocalQuaternion, OrientationInConnectedEntityQuaternion;
    Bool3 LockLinearAxes, LockAngularAxes;
    std::vector<JointConstraint> constraints;

    // The item's local angle may swap `constraints` for `flipConstraints`.
    bool enableLocalFlip = false;
    LocalFlipMode localFlipMode = LocalFlipMode::Neg90And90;
    Bool3 flipInAxis;
    bool flipOnValueL0 = false;
    bool isFliped = false;
    std::vector<JointConstraint> flipConstraints;

    // A spring may turn body A toward an angle: see `RotationSpringJointData`.
    bool enableAngularSpring = false;
    float springTargetAngle = 0;
    Vector3 springTargetAxis = Axis::Up;
    bool allowInvertAngle = false;
    float springElastic = 1;

    static void Describe(Contract<JointData>& contract);

private:
    void PreferAuthoredItems();
};

void Describe(EnumContract<JointType>& contract);
void Describe(EnumContract<ConstraintType>& contract);
void Describe(EnumContract<JointData::LocalFlipMode>& contract);

}  // namespace Corvane::Tumbra2
