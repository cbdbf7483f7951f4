/*
 * Takes in the pose of whatever is followed, measures its speed from one update to the next, and
 * lets two points trail behind it. The pose must be updated before CalculateSmooth, which works
 * from the object's position.
 */
#include "gameplay/camera/CameraTarget.h"

namespace Corvane::Tumbra2::Camera {

constexpr float TopClampedSpeed = 30;

void CameraTarget::UpdateRealTrans(const Pose& pose)
{
    SetRealPose(pose);
    CalculateSpeed();
}

void CameraTarget::ForceUpdateTrans(const Pose& pose, bool initializeSpeed)
{
    SetRealPose(pose);
    // The old position moves too, so the next update does not take the jump for speed.
    _oldRealPos = smoothPositionTarget = smoothRotationTarget = pose.position;
    if (initializeSpeed)
        targetSpeed = targetSpeedClamped = 0;
}

void CameraTarget::Transfer(Vector3 delta)
{
    SetRealPose({realPos + delta, realRot});
    _oldRealPos += delta;
    smoothPositionTarget += delta;
    smoothRotationTarget += delta;
}

void CameraTarget::CalculateSmooth()
{
    const Vector3 position = GetTransform().Position();
    // With smoothT at 0.05, a point 1 m behind is 0.95 m behind after the step, and the point
    // looked at is 0.9 m behind.
    smoothPositionTarget = Lerp(smoothPositionTarget, position, smoothT);
    smoothRotationTarget = Lerp(smoothRotationTarget, position, 2 * smoothT);
}

void CameraTarget::SetRealPose(const Pose& pose)
{
    realPos = pose.position;
    realRot = pose.rotation;
    GetTransform().SetPosition(pose.position);
}

void CameraTarget::CalculateSpeed()
{
    // Moving 0.4 m in a step of 0.01 s gives 40 metres a second, which the clamped value cuts to
    // 30.
    targetSpeed = glm::distance(std::exchange(_oldRealPos, realPos), realPos) / Time::FixedDeltaTime;
    targetSpeedClamped = Clamp(targetSpeed, 0, TopClampedSpeed);
}

}  // namespace Corvane::Tumbra2::Camera
