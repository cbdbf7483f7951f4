/*
 * Builds joints as lists of axis limits between two frames, and converts frames to and from poses.
 * A limit given no range keeps min and max at 0 and so locks its axes; an axis in no limit stays
 * free.
 */
#include "engine/dynamics/BodyJoint.h"

namespace Corvane::Engine {
namespace {

using enum AxisLimit::Kind;

constexpr std::array<bool, 3> AllAxes{true, true, true};
constexpr std::array<bool, 3> AlongAxis{true, false, false};
constexpr std::array<bool, 3> AcrossAxis{false, true, true};

}  // namespace

JointFrame JointFrame::FromPose(const Pose& pose)
{
    return {pose.position, pose.rotation * Axis::Right, pose.rotation * Axis::Up};
}

JointFrame JointFrame::AlongAxis(Vector3 position, Vector3 axis)
{
    return {position, axis, FromToRotation(Axis::Right, axis) * Axis::Up};
}

Pose JointFrame::ToPose() const
{
    const Vector3 x = Normalized(axis);
    // Without a direction for x only the position can be kept.
    if (x == Vector3(0))
        return {position};
    // The perpendicular need not be at right angles to the axis: with axis (2, 0, 0) and
    // perpendicular (1, 1, 0), z is (0, 0, 1) and y becomes (0, 1, 0). If the two are parallel, z
    // is zero and some rotation that fits x is used.
    const Vector3 z = Normalized(glm::cross(x, perpendicular));
    return {position, z == Vector3(0) ? FromToRotation(Axis::Right, x) : LookRotation(z, glm::cross(z, x))};
}

BodyJoint BodyJoint::BallAndSocket(Vector3 anchorA, Vector3 anchorB)
{
    return {{anchorA}, {anchorB}, {{Linear, AllAxes}}};
}

BodyJoint BodyJoint::Fixed(const JointFrame& a, const JointFrame& b)
{
    return {a, b, {{Angular, AllAxes}, {Linear, AllAxes}}};
}

BodyJoint BodyJoint::Hinge(const JointFrame& a, const JointFrame& b)
{
    return {a, b, {{Angular, AcrossAxis}, {Linear, AllAxes}}};
}

BodyJoint BodyJoint::LimitedHinge(const JointFrame& a, const JointFrame& b, float minRadians, float maxRadians)
{
    // The turn about x gets the range, while the second limit keeps the two x axes aligned.
    return {a, b, {{Angular, AlongAxis, minRadians, maxRadians}, {Angular, AcrossAxis}, {Linear, AllAxes}}};
}

BodyJoint BodyJoint::LimitedDistance(Vector3 anchorA, Vector3 anchorB, float min, float max)
{
    return {{anchorA}, {anchorB}, {{Linear, AllAxes, min, max}}};
}

BodyJoint BodyJoint::Prismatic(const JointFrame& a, const JointFrame& b, float min, float max)
{
    return {a, b, {{Angular, AllAxes}, {Linear, AlongAxis, min, max}, {Linear, AcrossAxis}}};
}

}  // namespace Corvane::Engine
