#pragma once

// The game's entity components. Those of the bodies themselves are in engine/dynamics.

#include "engine/scene/SceneObject.h"
#include "framework/BallType.h"
#include "physics/records/PhysicsEnums.h"

namespace Corvane::Tumbra2 {

/// One entity has it while a level is loaded. Without it the hooks, the timers and the events stand still.
struct LevelManagerTag {};

/// The entity is destroyed as the step ends.
struct DestroyTag {};

/// The object follows the entity.
struct SyncEntityTransformTag {
    Ref<SceneObject> object;
};

/// On every body.
struct PhysicsObjectTag {
    int ID = 0;  ///< Of its item.
    PhysicsBodyType physicsBodyType{};
    PhysicsMaterialType physicsMaterialType{};
};

/// On every body.
struct PhysicsAudioData {
    PhysicsMaterialType audioType{};
    bool disableCollisionAudio = false;
    bool disableCollisionDamage = false;
    bool disableRollAudio = false;
};

/// On a body whose item asks for contact events.
struct PhysicsCollisionData {
    bool enableEnterEvent = false;
    bool enableStayEvent = false;
    bool enableExitEvent = false;
};

/// On an item's trigger volume.
struct TriggerTag {
    int TriggerId = 0;
    bool EnableEnterEvent = false;
    bool EnableStayEvent = false;
    bool EnableExitEvent = false;
};

/// On every rigid body.
struct RigidbodyData {
    int id = 0;  ///< Of its item.
    float density = 0;
    std::vector<Vector3> buoyancyVoxels;  ///< Where the water lifts it, in its own frame.
    Vector3 colliderBounds;               ///< The size of its bounding box.
    float normalizedVoxelSize = 0;        ///< A voxel's share of that size.
};

/// On every rigid body: its velocity after the previous step. A hit is judged by that; by now it has bounced.
struct LastVelocityData {
    Vector3 Linear;
};

/// On the player's ball.
struct PlayerTag {
    bool activated = false;  ///< It takes steering.
    BallType ballType{};
    bool isCustomBall = false;
    int customBallIndex = 0;
};

/// How steering drives the ball.
struct InteractivePowerData {
    float moveForce = 0;    ///< m/s².
    float torqueForce = 0;  ///< Radians a second squared.
    bool emptyPower = false;
    float multiplier = 0;        ///< Unless it is 0, steering uses power.
    float multiplierPowerd = 0;  ///< Scales the drive while the power is empty.
};

/// On a trigger volume that pushes the rigid bodies in it.
struct ForceFieldData {
    Vector3 localDirection;  ///< The impulse of each step, in the field's frame.
};

/// On a force field that weakens with distance, and dries the ball.
struct FanForceFieldData {
    float maxDistance = 0;
};

/// Holds a body in place until a single step moves it by `threshold` / sqrt(3) metres.
struct ForceThresholdTag {
    float threshold = 0;
    Vector3 lastPosition;
};

/// Turns a hinged body back toward an angle.
struct RotationSpringJointData {
    Quaternion rotation;  ///< The joint's, when it was made.
    Vector3 axis;         ///< In world space.
    float targetAngle = 0;
    float springElastic = 0;
    bool allowInvertAngle = false;  ///< Half a turn further is at rest too.
};

/// Swings a body up and down about `initTranslation`.
struct SimpleMovingRoadTag {
    float movingSpeed = 0;       ///< Radians a second.
    float movingLength = 0;      ///< The amplitude.
    float movingTimeOffset = 0;  ///< The phase now, in radians.
    Vector3 initTranslation;
};

/// On the trigger volume of a body of water, whose surface is the plane y = 0 of its own frame.
struct WaterData {
    float density = 0;
    bool kill = false;
    float damage = 0;  ///< To the ball, each step.
};

/// On a thin trigger volume where things splash.
struct WaterSurfaceTag {};

/// No system reads it.
struct HarmfulColliderData {
    float Damage = 0;
    bool IgnoreDefence = false;
};

/// No system reads it.
struct SurfaceVelocityTag {
    bool enableRotateSurface = false;
    Vector3 linearVelocity;
    Vector3 angularVelocity;
    float surfaceVelocity = 0;
};

}  // namespace Corvane::Tumbra2
