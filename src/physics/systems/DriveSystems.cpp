// These set velocities and not poses, so that their bodies push and carry what they touch.

#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "engine/scene/Time.h"
#include "physics/Components.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

// Passed to `VelocityToTarget` as the rate, so that the velocity covers the way to the target in
// one fixed step.
constexpr float StepsPerSecond = 1 / Time::FixedDeltaTime;
constexpr float AimPerElastic = 0.05f;   ///< The share of the way to its angle at which a spring of 1 aims.
constexpr float SpringResponse = 0.01f;  ///< The share of the spin that it wants that a spring gains in a step.

Vector3 SpinToward(float angle, const RotationSpringJointData& spring, const BodyMass& mass, const Pose& pose)
{
    // With an elasticity of 1, a body 90 degrees off aims at a point 4.5 degrees along the way.
    // The target keeps the current position, since just the spin is used.
    const Quaternion aim = Slerp(pose.rotation, AngleAxis(angle, spring.axis), spring.springElastic * AimPerElastic);
    return VelocityToTarget(mass, pose, {pose.position, aim}, StepsPerSecond).angular;
}

Vector3 WantedSpin(const RotationSpringJointData& spring, const BodyMass& mass, const Pose& pose)
{
    const Vector3 straight = SpinToward(spring.targetAngle, spring, mass, pose);
    if (!spring.allowInvertAngle)
        return straight;
    // The opposite angle serves as well, and the slower spin wins. With a target of 0 and a body
    // turned to 170 degrees, the inverted target is 10 degrees away and is chosen. A tie goes to
    // the inverted one.
    const Vector3 inverted = SpinToward(spring.targetAngle + 180, spring, mass, pose);
    return glm::length(straight) < glm::length(inverted) ? straight : inverted;
}

}  // namespace

RotationSpringJointSystem::RotationSpringJointSystem()
{
    RunAfter<WaterBuoyancySystem>();
    RunBefore<DestroySystem>();
    RunWhileAny<RotationSpringJointData, StepSettings>();
}

void RotationSpringJointSystem::Update(EntityManager& entities)
{
    // Returns before any blending, so that spins do not change while the simulation stands still.
    if (!entities.FindSingle<StepSettings>()->isSimulating)
        return;
    entities.Each<const RotationSpringJointData, const BodyMass, const LocalTransform, BodyVelocity>(
        [](Entity, const RotationSpringJointData& spring, const BodyMass& mass, const LocalTransform& body,
           BodyVelocity& velocity) {
            // Keeps 99% of the present spin and takes 1% of the wanted one. From rest, a steady
            // wish of 10 gives 0.1 after one step and about 6.3 after a hundred.
            velocity.angular = Lerp(velocity.angular, WantedSpin(spring, mass, body.ToPose()), SpringResponse);
        });
}

SimpleMovingRoadSystem::SimpleMovingRoadSystem()
{
    RunAfter<WaterBuoyancySystem>();
    RunWhileAny<SimpleMovingRoadTag>();
}

void SimpleMovingRoadSystem::Update(EntityManager& entities)
{
    entities.Each<SimpleMovingRoadTag, const BodyMass, const LocalTransform, BodyVelocity>(
        [](Entity, SimpleMovingRoadTag& road, const BodyMass& mass, const LocalTransform& body,
           BodyVelocity& velocity) {
            // The phase is summed up step by step, so a change of speed alters the pace without
            // making the road jump.
            road.movingTimeOffset += road.movingSpeed * Time::FixedDeltaTime;
            // Measured from the starting point and not from the current pose, so a lag does not
            // add up. With a length of 2, the road swings between 2 below and 2 above its start.
            const Vector3 target =
                road.initTranslation + Axis::Up * (road.movingLength * std::sin(road.movingTimeOffset));
            // Replaces the whole velocity, so pushes from other bodies do not last. The target
            // rotation is the current one, which asks for no turn.
            velocity = VelocityToTarget(mass, body.ToPose(), {target, body.rotation}, StepsPerSecond);
        });
}

}  // namespace Corvane::Tumbra2
