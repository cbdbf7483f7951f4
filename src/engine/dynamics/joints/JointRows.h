#pragma once

#include "engine/dynamics/BodyJoint.h"

namespace Corvane::Engine {

/// One number that the solver keeps in a range. It grows as A moves along, or turns about, `direction`.
struct JointRow {
    const AxisLimit* limit = nullptr;
    Vector3 direction;  ///< In world space.
    float value = 0;
    float min = 0;
    float max = 0;
};

/// Adds the rows that `limit` needs while the joint's frames stand at `a` and `b` in the world.
void AppendJointRows(const AxisLimit& limit, const Pose& a, const Pose& b, std::vector<JointRow>& rows);

}  // namespace Corvane::Engine
