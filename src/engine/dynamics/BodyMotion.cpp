/*
 * Turns shape mass into the inverse form that bodies store, and works out velocity changes from
 * it. Linear velocity belongs to the centre of mass in world space and angular velocity to the
 * body's own frame, so both functions below convert between the two.
 */
#include "engine/dynamics/BodyMotion.h"

#include "engine/dynamics/simulation/Rotations.h"

namespace Corvane::Engine {
namespace {

/// What has no mass or inertia to speak of is held still, rather than flung away.
float InverseOrZero(float value)
{
    return value > 1e-12f ? 1 / value : 0;
}

}  // namespace

BodyMass BodyMass::Dynamic(const MassProperties& properties, float mass)
{
    const Vector3 inertia = properties.inertia * mass;
    return {InverseOrZero(mass),
            {InverseOrZero(inertia.x), InverseOrZero(inertia.y), InverseOrZero(inertia.z)},
            properties.centerOfMass,
            properties.inertiaRotation};
}

BodyVelocity VelocityToTarget(const BodyMass& mass, const Pose& current, const Pose& target, float stepsPerSecond)
{
    // Moving the centre of mass 0.1 m at 60 steps per second takes 6 m/s.
    return {(target * mass.centerOfMass - current * mass.centerOfMass) * stepsPerSecond,
            RotationVector(Inverse(current.rotation) * target.rotation) * stepsPerSecond};
}

void ApplyImpulse(BodyVelocity& velocity, const BodyMass& mass, const LocalTransform& transform, Vector3 impulse,
                  Vector3 point)
{
    const Vector3 torque = glm::cross(point - transform.TransformPoint(mass.centerOfMass), impulse);
    // The inverse inertia holds only about the principal axes, so the world torque is turned into
    // them first.
    const Vector3 principalTorque = Inverse(transform.rotation * mass.inertiaRotation) * torque;
    velocity.linear += impulse * mass.inverseMass;
    // Turned back to the body's frame, not to the world. Inertia grows with the square of the
    // scale, so scale 2 leaves a quarter of the spin.
    velocity.angular +=
        mass.inertiaRotation * (principalTorque * mass.inverseInertia) / (transform.scale * transform.scale);
}

}  // namespace Corvane::Engine
