/*
 * Gives the camera modes their shared way to the rig's target, root and eye, and the easing of
 * their field of view.
 */
#include "gameplay/camera/VirtualCameraBase.h"

#include "gameplay/camera/CameraController.h"

namespace Corvane::Tumbra2::Camera {

constexpr float OpeningFov = 80;
constexpr float WidestFov = 100;
constexpr float FovEasePerStep = 0.01f;

void VirtualCameraBase::OnLevelStart()
{
    // Wider than the resting view, so the level opens wide and FovChange narrows it step by step.
    fov = OpeningFov;
}

void VirtualCameraBase::FovChange()
{
    EaseFovTo(RestingFov + Target().targetSpeed);
}

CameraTarget& VirtualCameraBase::Target()
{
    return *CameraController::Instance()->cameraTarget;
}

Transform& VirtualCameraBase::Root()
{
    return CameraController::Instance()->trans->transform;
}

Transform& VirtualCameraBase::Eye()
{
    return CameraController::Instance()->virtualCamControl->transform;
}

void VirtualCameraBase::LookAtPlayer()
{
    Eye().SetRotation(LookRotation(Target().smoothRotationTarget - Eye().Position()));
}

void VirtualCameraBase::TakeEyePose() const
{
    GetTransform().SetPose(Eye().WorldPose());
}

void VirtualCameraBase::EaseFovTo(float degrees)
{
    // Closes a hundredth of the gap per call: from 80 towards 55 the first step gives 79.75.
    fov = Lerp(fov, Clamp(degrees, RestingFov, WidestFov), FovEasePerStep);
}

}  // namespace Corvane::Tumbra2::Camera
