#pragma once

#include "engine/core/Math.h"
#include "engine/entities/Entity.h"

#include <array>
#include <vector>

namespace Corvane::Engine {

/// Where a joint holds a body, in that body's frame. The two axes are the joint's x and y, of any length.
struct JointFrame {
    Vector3 position;
    Vector3 axis = Axis::Right;
    Vector3 perpendicular = Axis::Up;

    static JointFrame FromPose(const Pose& pose);
    /// With some perpendicular.
    static JointFrame AlongAxis(Vector3 position, Vector3 axis);
    Pose ToPose() const;
};

/// Keeps one measure of frame A, as seen from frame B, between `min` and `max` (metres or radians):
///
///     axes   linear                            angular
///     one    the signed offset along it        the signed turn about it
///     two    the distance from the third axis  the angle between the two frames' third axes
///     three  the distance                      the whole turn
///
/// Beyond its range it acts as a spring. The default one is as good as rigid.
struct AxisLimit {
    enum class Kind { Linear, Angular };

    static constexpr float StiffFrequency = 74341.31f;
    static constexpr float StiffDampingRatio = 2530.126f;

    Kind kind = Kind::Linear;
    std::array<bool, 3> axes{};
    float min = 0;
    float max = 0;
    float springFrequency = StiffFrequency;  ///< Hertz.
    float dampingRatio = StiffDampingRatio;

    bool operator==(const AxisLimit&) const = default;
};

/// Component, on any entity: the two bodies of its `BodyJoint`. The joint ends with either of them.
struct JointBodies {
    Entity bodyA;
    Entity bodyB;  ///< The null entity stands for the world.
    bool enableCollision = false;
};

/// Component. It may be edited at any time.
struct BodyJoint {
    JointFrame frameA;
    JointFrame frameB;
    std::vector<AxisLimit> limits;

    static BodyJoint BallAndSocket(Vector3 anchorA, Vector3 anchorB);
    static BodyJoint Fixed(const JointFrame& a, const JointFrame& b);
    static BodyJoint Hinge(const JointFrame& a, const JointFrame& b);
    static BodyJoint LimitedHinge(const JointFrame& a, const JointFrame& b, float minRadians, float maxRadians);
    static BodyJoint LimitedDistance(Vector3 anchorA, Vector3 anchorB, float min, float max);
    static BodyJoint Prismatic(const JointFrame& a, const JointFrame& b, float min, float max);
};

}  // namespace Corvane::Engine
