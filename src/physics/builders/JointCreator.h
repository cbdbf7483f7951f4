#pragma once

#include "engine/dynamics/BodyJoint.h"
#include "physics/records/JointData.h"

#include <span>

namespace Corvane::Tumbra2 {

/// What a joint takes from its component, beyond the record.
struct JointSource {
    Entity bodyA;
    Entity bodyB;  ///< The null entity stands for the world.
    Pose worldFromA;
    Pose worldFromB;
    std::optional<Entity> carrier;  ///< Gets the joint, in place of a new entity.
};

/// Component, on each joint of a set that was made together: the other joints of the set.
struct JointCompanions {
    std::vector<Entity> others;
};

/// Builds joints from records whose side B has been filled in.
namespace JointCreator {

/// Puts each joint on an entity of its own between the same two bodies, and answers them in order. With two or more,
/// each entity also gets the others as its `JointCompanions`. The game's components make one joint at a time.
std::vector<Entity> CreateJointEntities(const JointBodies& pair, std::span<const BodyJoint> joints);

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
