/*
 * Turns a joint record into a joint component on an entity. CreateJoint has ToJoint pick the form
 * for the record's kind, then stores the result beside the pair of bodies. Custom joints pass
 * their constraints through ToLimits, which also converts units, and take fallback springs from
 * PhysicsManager, so its start has to come first.
 */
#include "physics/JointCreator.h"

#include "engine/entities/DefaultWorld.h"
#include "physics/PhysicsManager.h"

namespace Corvane::Tumbra2::JointCreator {
namespace {

std::array<bool, 3> Axes(Bool3 axes)
{
    return {axes.x, axes.y, axes.z};
}

/// Holds A where it stands now, along and about the locked axes.
std::optional<BodyJoint> LockedAxes(const JointData& data, const JointSource& source)
{
    // The second frame is A's pose seen from B. With both unrotated, A at x = 12 and B at x = 10,
    // it lies at x = 2, so the joint is at rest where A stands now.
    BodyJoint joint{{}, JointFrame::FromPose(Inverse(source.worldFromB) * source.worldFromA)};
    if (data.LockLinearAxes != Bool3())
        joint.limits.push_back({AxisLimit::Kind::Linear, Axes(data.LockLinearAxes)});
    if (data.LockAngularAxes != Bool3())
        joint.limits.push_back({AxisLimit::Kind::Angular, Axes(data.LockAngularAxes)});
    // Nothing locked means no joint at all, which CreateJoint passes on as the null entity.
    return joint.limits.empty() ? std::nullopt : std::optional(joint);
}

std::optional<BodyJoint> ToJoint(const JointData& data, const JointSource& source)
{
    const JointFrame a{data.PositionLocal, data.AxisLocal, data.PerpendicularAxisLocal};
    const JointFrame b{data.PositionInConnectedEntity, data.AxisInConnectedEntity,
                       data.PerpendicularAxisInConnectedEntity};

    switch (data.jointType) {
    case JointType::BallAndSocket: return BodyJoint::BallAndSocket(a.position, b.position);
    case JointType::Fixed:
        // A fixed joint takes its orientation from the quaternions and ignores the record's axes.
        return BodyJoint::Fixed(JointFrame::FromPose({a.position, data.OrientationLocalQuaternion}),
                                JointFrame::FromPose({b.position, data.OrientationInConnectedEntityQuaternion}));
    case JointType::Hinge:
        // A free hinge has no angle to measure, so one axis a side is enough. The limited hinge
        // below needs the perpendicular axes too, as the reference for its angles.
        return BodyJoint::Hinge(JointFrame::AlongAxis(a.position, a.axis), JointFrame::AlongAxis(b.position, b.axis));
    case JointType::LimitedDistance:
        return BodyJoint::LimitedDistance(a.position, b.position, data.MinDistance, data.MaxDistance);
    case JointType::LimitedHinge:
        // Records hold degrees and the joint takes radians: limits of -90 and 90 become about
        // -1.571 and 1.571.
        return BodyJoint::LimitedHinge(a, b, data.MinAngle * DegreesToRadians, data.MaxAngle * DegreesToRadians);
    case JointType::Prismatic: return BodyJoint::Prismatic(a, b, data.MinDistanceOnAxis, data.MaxDistanceOnAxis);
    case JointType::LimitDOF: return LockedAxes(data, source);
    case JointType::Custom: {
        // These defaults are 0 until PhysicsManager::Start has worked them out.
        const PhysicsManager& settings = *PhysicsManager::Instance();
        return BodyJoint{a, b,
                         ToLimits(data.constraints, settings.defaultSpringFrequency, settings.defaultSpringDamping)};
    }
    }
    // Every case above returns, so only a kind without a case gets here.
    throw OutOfRangeError("jointType", data.jointType);
}

}  // namespace

Entity CreateJoint(const JointData& data, const JointSource& source)
{
    // Comes before any entity is touched, so a record that yields no joint leaves no empty entity
    // behind and the given carrier unchanged.
    const std::optional<BodyJoint> joint = ToJoint(data, source);
    if (!joint)
        return {};
    EntityManager& entities = DefaultWorld::Entities();
    const Entity carrier = source.carrier ? *source.carrier : entities.Create();
    entities.Set(carrier, JointBodies{source.bodyA, source.bodyB, data.EnableCollision});
    entities.Set(carrier, *joint);
    return carrier;
}

std::vector<AxisLimit> ToLimits(const std::vector<JointConstraint>& constraints, float springFrequency,
                                float dampingRatio)
{
    std::vector<AxisLimit> limits;
    for (const JointConstraint& constraint : constraints) {
        const bool isAngular = constraint.type == ConstraintType::Angular;
        // Only angles are scaled: an angular range of -45 to 45 becomes about -0.785 to 0.785,
        // while a linear one keeps its numbers.
        const Vector2 range = Vector2(constraint.minMax) * (isAngular ? DegreesToRadians : 1);
        limits.push_back({isAngular ? AxisLimit::Kind::Angular : AxisLimit::Kind::Linear,
                          Axes(constraint.constrainedAxes), range.x, range.y,
                          constraint.enableSpring ? constraint.springFrequency : springFrequency,
                          constraint.enableSpring ? constraint.springDamping : dampingRatio});
    }
    // One limit comes out for each constraint, in the same order, and no constraints give an empty
    // list.
    return limits;
}

}  // namespace Corvane::Tumbra2::JointCreator
