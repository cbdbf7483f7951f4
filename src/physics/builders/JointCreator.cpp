/*
 * Turns joint records into BodyJoint values and puts them on entities of the default world.
 * CreateJoint picks a builder by the record's kind; the builder makes the two frames and any
 * limits, and Place writes the result to the carrier. CreateJointEntities is a separate path, for
 * finished joints that share one pair of bodies. Angles are degrees in the records and radians
 * from here on.
 */
#include "physics/builders/JointCreator.h"

#include "engine/entities/DefaultWorld.h"
#include "physics/PhysicsManager.h"

#include <algorithm>

namespace Corvane::Tumbra2::JointCreator {
namespace {

std::array<bool, 3> Axes(Bool3 axes)
{
    return {axes.x, axes.y, axes.z};
}

JointFrame FrameA(const JointData& data)
{
    return {data.PositionLocal, data.AxisLocal, data.PerpendicularAxisLocal};
}

JointFrame FrameB(const JointData& data)
{
    return {data.PositionInConnectedEntity, data.AxisInConnectedEntity, data.PerpendicularAxisInConnectedEntity};
}

// The shared last step of the single-joint builders. A given carrier is reused and has its joint
// components set; otherwise a new entity is made. The test is whether the optional holds a value,
// not whether the entity in it is valid.
Entity Place(const BodyJoint& joint, const JointData& data, const JointSource& source)
{
    EntityManager& entities = DefaultWorld::Entities();
    const Entity carrier = source.carrier ? *source.carrier : entities.Create();
    entities.Set(carrier, JointBodies{source.bodyA, source.bodyB, data.EnableCollision});
    entities.Set(carrier, joint);
    return carrier;
}

}  // namespace

std::vector<Entity> CreateJointEntities(const JointBodies& pair, std::span<const BodyJoint> joints)
{
    EntityManager& entities = DefaultWorld::Entities();
    std::vector<Entity> created;
    for (const BodyJoint& joint : joints)
        created.push_back(entities.Create(pair, joint));
    // A lone joint has no companions, so it gets no JointCompanions component at all instead of an
    // empty one.
    if (created.size() < 2)
        return created;
    // Runs after the loop above because each list needs the entities of the whole set. For joints
    // on entities 1, 2 and 3, entity 2 gets {1, 3}, in the order of creation.
    for (const Entity entity : created) {
        JointCompanions companions;
        std::ranges::copy_if(created, std::back_inserter(companions.others),
                             [entity](Entity other) { return other != entity; });
        entities.Set(entity, std::move(companions));
    }
    return created;
}

Entity CreateJoint(const JointData& data, const JointSource& source)
{
    switch (data.jointType) {
    case JointType::BallAndSocket: return CreateBallAndSocketJoint(data, source);
    case JointType::Fixed: return CreateRigidJoint(data, source);
    case JointType::Hinge: return CreateFreeHingeJoint(data, source);
    case JointType::LimitedDistance: return CreateLimitedDistanceJoint(data, source);
    case JointType::LimitedHinge: return CreateLimitedHingeJoint(data, source);
    case JointType::Prismatic: return CreatePrismaticJoint(data, source);
    case JointType::LimitDOF: return CreateLimitDOFJoint(data, source);
    case JointType::Custom: return CreateCustomJoint(data, source);
    }
    // Reached by a value outside the enumeration, for instance from a cast; the switch has no
    // default.
    throw OutOfRangeError("jointType", data.jointType);
}

Entity CreateBallAndSocketJoint(const JointData& data, const JointSource& source)
{
    return Place(BodyJoint::BallAndSocket(data.PositionLocal, data.PositionInConnectedEntity), data, source);
}

Entity CreateRigidJoint(const JointData& data, const JointSource& source)
{
    const auto a = JointFrame::FromPose({data.PositionLocal, data.OrientationLocalQuaternion});
    const auto b = JointFrame::FromPose({data.PositionInConnectedEntity, data.OrientationInConnectedEntityQuaternion});
    return Place(BodyJoint::Fixed(a, b), data, source);
}

Entity CreateFreeHingeJoint(const JointData& data, const JointSource& source)
{
    // Free rotation needs no zero angle, so the perpendicular axes of the record are left out; the
    // limited hinge does use them.
    const auto a = JointFrame::AlongAxis(data.PositionLocal, data.AxisLocal);
    const auto b = JointFrame::AlongAxis(data.PositionInConnectedEntity, data.AxisInConnectedEntity);
    return Place(BodyJoint::Hinge(a, b), data, source);
}

Entity CreateLimitedDistanceJoint(const JointData& data, const JointSource& source)
{
    const Vector3 a = data.PositionLocal, b = data.PositionInConnectedEntity;
    return Place(BodyJoint::LimitedDistance(a, b, data.MinDistance, data.MaxDistance), data, source);
}

Entity CreateLimitedHingeJoint(const JointData& data, const JointSource& source)
{
    // The record's -90 to 90 degrees becomes about -1.571 to 1.571 radians.
    const float min = data.MinAngle * DegreesToRadians, max = data.MaxAngle * DegreesToRadians;
    return Place(BodyJoint::LimitedHinge(FrameA(data), FrameB(data), min, max), data, source);
}

Entity CreatePrismaticJoint(const JointData& data, const JointSource& source)
{
    const float min = data.MinDistanceOnAxis, max = data.MaxDistanceOnAxis;
    return Place(BodyJoint::Prismatic(FrameA(data), FrameB(data), min, max), data, source);
}

Entity CreateLimitDOFJoint(const JointData& data, const JointSource& source)
{
    // Frame A is left at its default, and frame B is the pose of A as seen from B. Without
    // rotation, A at (5, 0, 0) and B at (2, 0, 0) give (3, 0, 0). Both world poses must therefore
    // be current when the joint is made.
    BodyJoint joint{{}, JointFrame::FromPose(Inverse(source.worldFromB) * source.worldFromA)};
    if (data.LockLinearAxes != Bool3())
        joint.limits.push_back({AxisLimit::Kind::Linear, Axes(data.LockLinearAxes)});
    if (data.LockAngularAxes != Bool3())
        joint.limits.push_back({AxisLimit::Kind::Angular, Axes(data.LockAngularAxes)});
    // With no axis locked, Place is not called: no entity is created and a given carrier stays
    // untouched.
    return joint.limits.empty() ? Entity() : Place(joint, data, source);
}

Entity CreateCustomJoint(const JointData& data, const JointSource& source)
{
    // The spring defaults come from the PhysicsManager instance, which must exist by now. The
    // other builders do without it.
    const PhysicsManager& settings = *PhysicsManager::Instance();
    const auto limits = ToLimits(data.constraints, settings.defaultSpringFrequency, settings.defaultSpringDamping);
    return Place({FrameA(data), FrameB(data), limits}, data, source);
}

// Makes one limit per constraint, in the same order; an empty list gives no limits.
std::vector<AxisLimit> ToLimits(const std::vector<JointConstraint>& constraints, float springFrequency,
                                float dampingRatio)
{
    std::vector<AxisLimit> limits;
    for (const JointConstraint& constraint : constraints) {
        const bool isAngular = constraint.type == ConstraintType::Angular;
        // Only angular ranges are converted: (-45, 45) becomes about (-0.785, 0.785), while a
        // linear range keeps its numbers.
        const Vector2 range = Vector2(constraint.minMax) * (isAngular ? DegreesToRadians : 1);
        // The constraint's own frequency and damping count only when its spring is enabled;
        // otherwise both come from the arguments, whatever the record holds.
        limits.push_back({isAngular ? AxisLimit::Kind::Angular : AxisLimit::Kind::Linear,
                          Axes(constraint.constrainedAxes), range.x, range.y,
                          constraint.enableSpring ? constraint.springFrequency : springFrequency,
                          constraint.enableSpring ? constraint.springDamping : dampingRatio});
    }
    return limits;
}

}  // namespace Corvane::Tumbra2::JointCreator
