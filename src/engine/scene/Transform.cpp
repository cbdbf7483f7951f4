/*
 * Holds a pose and scale relative to the parent and works out world values by walking up the chain
 * of parents. Every change takes a new revision number, which tells the cached world matrix when
 * it is stale. For drawing, moves made inside a fixed step are blended from the pose before that
 * step, while all other reads see the newest pose.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float LongestBlendedMove = 2;  // Metres in one step.

// Shared by all transforms, so the newest change has the highest number: if a child's matrix was
// built at 5 and its parent then changes at 9, the child's Revision becomes 9 and the matrix is
// rebuilt.
std::uint64_t latestRevision = 0;

}  // namespace

void Transform::SetLocalPose(const Pose& pose)
{
    if (pose == _local)
        return;
    if (!Time::IsInStep()) {
        _movedInStep = -1;
    } else if (_movedInStep != Time::StepCount()) {
        // Only the first move in a step records the start: going from 0 to 1 and then 1.5 blends
        // from 0 to 1.5.
        _movedInStep = Time::StepCount();
        _beforeStep = _local;
    }
    _local = pose;
    if (glm::distance(_beforeStep.position, pose.position) > LongestBlendedMove)
        SkipBlend();
    Touch();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (scale == _scale)
        return;
    _scale = scale;
    Touch();
}

Quaternion Transform::Rotation() const
{
    return _parent ? _parent->Rotation() * _local.rotation : _local.rotation;
}

Vector3 Transform::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    // Along a chain of objects, each placed from the last, an error in length would triple at every link.
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Pose& pose)
{
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

const Matrix4& Transform::WorldMatrix() const
{
    if (const std::uint64_t revision = Revision(); revision != _worldRevision) {
        const Matrix4 local = ComposeMatrix(_local.position, _local.rotation, _scale);
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _worldRevision = revision;
    }
    return _world;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 point = Inverse(_local.rotation) * (inParent - _local.position);
    // An axis scaled to zero has no inverse, so it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}

std::uint64_t Transform::Revision() const
{
    return _parent ? std::max(_revision, _parent->Revision()) : _revision;
}

Matrix4 Transform::DrawnMatrix() const
{
    if (!IsBlended())
        return WorldMatrix();
    Pose pose = _local;
    if (MovedInLastStep())
        pose = {Lerp(_beforeStep.position, _local.position, Time::StepBlend()),
                Slerp(_beforeStep.rotation, _local.rotation, Time::StepBlend())};
    const Matrix4 local = ComposeMatrix(pose.position, pose.rotation, _scale);
    return _parent ? _parent->DrawnMatrix() * local : local;
}

bool Transform::IsBlended() const
{
    // An object that stood still must still blend when something above it moved, or it would be
    // drawn apart from its parent.
    return MovedInLastStep() || (_parent && _parent->IsBlended());
}

void Transform::Touch()
{
    _revision = ++latestRevision;
}

bool Transform::MovedInLastStep() const
{
    return _movedInStep == Time::StepCount();
}

}  // namespace Corvane::Engine
