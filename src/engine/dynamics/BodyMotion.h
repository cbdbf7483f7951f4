#pragma once

#include "engine/dynamics/CollisionShape.h"

/// The components that place and move a body. Any of them may be written, added or removed between steps.
/// A body without a `BodyVelocity` is static, and costs nothing until it is written. With one it is kinematic: it
/// goes where its velocity takes it and pushes what is in the way. With a finite `BodyMass` too, it is dynamic.
namespace Corvane::Engine {

/// The entity's place in the world. Writing it is a jump.
struct LocalTransform {
    Vector3 position;
    Quaternion rotation;
    float scale = 1;  ///< Scales the shape, and the inertia with it, but not the mass.

    Pose ToPose() const { return {position, rotation}; }
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * (local * scale); }
    bool operator==(const LocalTransform&) const = default;
};

struct BodyVelocity {
    Vector3 linear;   ///< Of the centre of mass, in world space.
    Vector3 angular;  ///< Radians per second, in the body's own frame.
};

struct BodyMass {
    float inverseMass = 0;   ///< At 0 nothing shifts the body, though it may still be turned.
    Vector3 inverseInertia;  ///< About the principal axes.
    Vector3 centerOfMass;
    Quaternion inertiaRotation;

    static BodyMass Dynamic(const MassProperties& properties, float mass);
    /// Infinite mass and inertia, whatever the shape. The body turns about its origin.
    static BodyMass Kinematic() { return {}; }

    bool IsKinematic() const { return inverseMass == 0 && inverseInertia == Vector3(0); }
};

/// The share of its velocity that a dynamic body loses per second.
struct BodyDamping {
    float linear = 0;
    float angular = 0;
};

struct GravityFactor {
    float value = 1;
};

/// Tag: the body stands still, as if it were static, and keeps its velocity for later.
struct NotSimulated {};

/// The velocity that takes a body to `target` in one step.
BodyVelocity VelocityToTarget(const BodyMass& mass, const Pose& current, const Pose& target, float stepsPerSecond);

/// `impulse` and `point` are in world space.
void ApplyImpulse(BodyVelocity& velocity, const BodyMass& mass, const LocalTransform& transform, Vector3 impulse,
                  Vector3 point);

}  // namespace Corvane::Engine
