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

/// Answers the entity that carries the joint, which the caller registers;
/// the null entity for a `LimitDOF` joint that locks nothing.
Entity CreateJoint(const JointData& data, const JointSource& source);

/// Constraints without a spring of their own get this one.
std::vector<AxisLimit> ToLimits(const std::vector<JointConstraint>& constraints,
                                float springFrequency = AxisLimit::StiffFrequency,
                                float dampingRatio = AxisLimit::StiffDampingRatio);

}  // namespace JointCreator
}  // namespace Corvane::Tumbra2
