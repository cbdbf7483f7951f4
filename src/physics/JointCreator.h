#pragma once

#include "engine/dynamics/BodyJoint.h"
#include "physics/records/JointData.h"

namespace Corvane::Tumbra2 {

/// What a joint takes from its component, beyond the record.
struct JointSource {
    Entity bodyA;
    Entity bodyB;  ///< The null entity stands for the world.
    Pose worldFromA;
    Pose worldFromB;
    std::optional<Entity> carrier;  ///< Gets the joint, in place of a new entity.
};

/// Builds joints from records whose side B has been filled in.
namespace JointCreator {

/// Calls the builder of the record's kind. Each answers the entity that carries the joint, which the caller registers.
Entity CreateJoint(const JointData& data, const JointSource& source);

Entity CreateBallAndSocketJoint(const JointData& data, const JointSource& source);
Entity CreateRigidJoint(const JointData& data, const JointSource& source);
Entity CreateFreeHingeJoint(const JointData& data, const JointSource& source);
Entity CreateLimitedDistanceJoint(const JointData& data, const JointSource& source);
Entity CreateLimitedHingeJoint(const JointData& data, const JointSource& source);
Entity CreatePrismaticJoint(const JointData& data, const JointSource& source);
/// Holds A where it stands now, along and about the locked axes. With none locked it answers the null entity.
Entity CreateLimitDOFJoint(const JointData& data, const JointSource& source);
Entity CreateCustomJoint(const JointData& data, const JointSource& source);

/// Constraints without a spring of their own get this one.
std::vector<AxisLimit> ToLimits(const std::vector<JointConstraint>& constraints,
                                float springFrequency = AxisLimit::StiffFrequency,
                                float dampingRatio = AxisLimit::StiffDampingRatio);

}  // namespace JointCreator
}  // namespace Corvane::Tumbra2
