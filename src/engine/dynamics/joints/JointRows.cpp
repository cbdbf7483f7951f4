#include "engine/dynamics/joints/JointRows.h"

#include "engine/dynamics/simulation/Rotations.h"

#include <algorithm>
#include <limits>

namespace Corvane::Engine {
namespace {

Vector3 UnitAxis(std::ptrdiff_t index)
{
    Vector3 axis;
    axis[static_cast<int>(index)] = 1;
    return axis;
}

/// The turn about `axis`, taken within half a turn of the middle of the range.
float Twist(Quaternion turn, Vector3 axis, const AxisLimit& limit)
{
    const float angle = 2 * std::atan2(glm::dot(Vector3(turn.x, turn.y, turn.z), axis), turn.w);
    const float middle = limit.max - limit.min < 2 * Pi ? (limit.min + limit.max) / 2 : 0;
    return middle + std::remainder(angle - middle, 2 * Pi);
}

/// The rotation vector that tilts `axis` to where `turn` takes it.
Vector3 Swing(Quaternion turn, Vector3 axis)
{
    const Vector3 turned = turn * axis;
    const Vector3 hinge = glm::cross(axis, turned);
    const float sine = glm::length(hinge);
    return sine > 0 ? hinge * (std::atan2(sine, glm::dot(axis, turned)) / sine) : Vector3(0);
}

/// How far A is from B along or about the limit's axes, in B's frame.
Vector3 Deviation(const AxisLimit& limit, const Pose& relative)
{
    const Vector3 mask(limit.axes[0], limit.axes[1], limit.axes[2]);
    if (limit.kind == AxisLimit::Kind::Linear)
        return relative.position * mask;
    switch (std::ranges::count(limit.axes, true)) {
    case 1: return mask * Twist(relative.rotation, mask, limit);
    case 2: return Swing(relative.rotation, 1.0f - mask);
    default: return RotationVector(relative.rotation) * mask;
    }
}

}  // namespace

void AppendJointRows(const AxisLimit& limit, const Pose& a, const Pose& b, std::vector<JointRow>& rows)
{
    if (!(limit.springFrequency > 0))
        return;
    const Quaternion toB = Inverse(b.rotation);
    const Vector3 deviation = Deviation(limit, {toB * (a.position - b.position), toB * a.rotation});
    const auto [min, max] = std::minmax(limit.min, limit.max);

    if (std::ranges::count(limit.axes, true) == 1) {
        const Vector3 axis = UnitAxis(std::ranges::find(limit.axes, true) - limit.axes.begin());
        rows.push_back({&limit, b.rotation * axis, glm::dot(deviation, axis), min, max});
    } else if (max <= 0) {  // A distance of 0 has no direction, so each axis is held by itself.
        for (int axis = 0; axis < 3; ++axis)
            if (limit.axes[axis])
                rows.push_back({&limit, b.rotation * UnitAxis(axis), deviation[axis]});
    } else if (const float length = glm::length(deviation); length > 1e-6f) {
        rows.push_back({&limit, b.rotation * (deviation / length), length,
                        min > 0 ? min : std::numeric_limits<float>::lowest(), max});
    }
}

}  // namespace Corvane::Engine
