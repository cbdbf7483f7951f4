/*
 * Places the scene camera by blending several virtual cameras, each of which has a weight.
 * Switching the mode picks the current virtual camera and moves all weight to it, either at once
 * or over a number of frames. In each physics step the current camera reads its input, the target
 * is smoothed, and the camera is synced before the blend is shown. An item in a player's map can
 * then replace that picture. The listener for sound goes wherever the picture is taken from.
 */
#include "gameplay/camera/CameraController.h"

#include "engine/host/Host.h"
#include "engine/render/objects/SceneCamera.h"
#include "framework/GlobalAudioListener.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/camera/FourDirectionalCamera.h"
#include "gameplay/camera/FreeCameras.h"
#include "level/components/SmallComponents.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2::Camera {

void CameraController::Start()
{
    Service<CameraRig>::Provide(this);
    Service<CameraPosition>::Provide(this);
    // A duration of 0 gives the first mode the whole weight at once, so there is no fade from an
    // undefined start.
    SwitchCameraMode(CameraMode::FourDirectional, 0);
}

void CameraController::SwitchCameraMode(CameraMode targetMode, float duration)
{
    // A fade still running would go on shifting weights and could set the first-person mask after
    // the mode has changed again.
    StopAllRoutines();
    // Leaving the first-person mode restores the layers at once, while a fade into it changes them
    // only at its end.
    if (targetMode != CameraMode::FirstPerson)
        cam->cullingMask = mask1;
    _currentVirtualCam = GetCamera(targetMode);
    if (duration > 0)
        StartRoutine(FadeCamera(targetMode, duration));
    else
        ShiftWeights(1);
    // The camera is told the mode being left, so this has to come before cameraMode is
    // overwritten.
    _currentVirtualCam->OnSwitchToCamera(cameraMode);
    cameraMode = targetMode;
    // Listeners are called last and find the new mode and camera in place.
    onCameraModeChanged(targetMode);
}

FourDirectionalCamera* CameraController::CurrentFourDirectional() const
{
    return dynamic_cast<FourDirectionalCamera*>(_currentVirtualCam.Get());
}

void CameraController::SetCameraTarget(Item* target, const std::string& displayName)
{
    isCameraIsFollowPlayer = !target;
    notPlayerItemDisplayName = target ? displayName : "";
    // With null the last item stays in notPlayerItem, so isCameraIsFollowPlayer is what tells
    // whether the ball is followed.
    if (target)
        notPlayerItem = target;
    Service<StatusDisplay>::Get().OnChangeCameraTarget(target != nullptr, notPlayerItemDisplayName);
}

void CameraController::OnPhysicsUpdate()
{
    if (isPaused)
        return;
    Guard("the camera's input", [this] { _currentVirtualCam->GetInput(); });
    const LevelManager& level = *LevelManager::Instance();
    // In a replay the input is still read, but this step neither smooths nor moves the camera.
    if (!level.IsReplay())
        Follow();
    // Shown after Follow, so it overrides the picture while the virtual cameras keep up
    // underneath.
    if (!level.IsBuiltInLevel() && useCustomCamera && customCamera)
        ShowCustomCamera();
}

void CameraController::UpdateCameraStatus()
{
    const VirtualCameraBase& first = GetCamera(CameraMode::FourDirectional);
    Pose pose = first.GetTransform().WorldPose();
    float fov = first.fov;
    float totalWeight = 0;
    for (const Ref<VirtualCameraBase>& camera : virtualCameras) {
        totalWeight += camera->weight;
        // Skipping these also avoids dividing zero by zero while no camera has had any weight yet.
        if (camera->weight <= 0)
            continue;
        // A running mean. Weights of 0.2, 0.3 and 0.5 give shares of 1, 0.6 and 0.5, which leave
        // each camera its own weight in the result. The first share is always 1, so the starting
        // pose counts only if no camera has weight.
        const float share = camera->weight / totalWeight;
        pose = {Lerp(pose.position, camera->GetTransform().Position(), share),
                Slerp(pose.rotation, camera->GetTransform().Rotation(), share)};
        fov = Lerp(fov, camera->fov, share);
    }
    Show(pose, fov);
}

void CameraController::UpdateOnScreenshotMode(float fov)
{
    if (auto* camera = dynamic_cast<FreeLookCamera*>(_currentVirtualCam.Get())) {
        camera->UpdateOnScreenshotMode(fov);
        UpdateCameraStatus();
    }
}

void CameraController::SetCameraViewDistance(float distance)
{
    cam->farClip = distance;
}

float CameraController::GetCameraViewDistance() const
{
    return cam->farClip;
}

void CameraController::CaptureCursorIfFree() const
{
    if (cameraMode != CameraMode::FourDirectional)
        Host::Current().SetCursorLocked(true);
}

void CameraController::ReleaseCursor()
{
    Host::Current().SetCursorLocked(false);
}

void CameraController::Follow()
{
    // The flag lasts for one step and is used up even while following is off.
    const bool skipsSmoothing = std::exchange(dontSyncUntilNextPhysicsFrame, false);
    if (enableFollow) {
        if (!skipsSmoothing)
            cameraTarget->CalculateSmooth();
        // Comes before SyncCamera, because the four-directional camera derives part of its offset
        // from the field of view.
        _currentVirtualCam->FovChange();
    }
    _currentVirtualCam->SyncCamera();
    UpdateCameraStatus();
}

void CameraController::ShowCustomCamera()
{
    const CustomCameraStatus status = customCamera->GetCustomCameraStatus();
    // Show sets just the pose and the field of view, so the other lens values are written to the
    // camera below.
    Show({status.position, status.rotation}, status.fieldOfView);
    cam->isOrthographic = status.orthographic;
    cam->orthographicSize = status.orthographicSize;
    cam->nearClip = status.clippingPlane.x;
    cam->farClip = status.clippingPlane.y;
}

/// The player hears from where they see.
void CameraController::Show(const Pose& pose, float fov)
{
    cam->GetTransform().SetPose(pose);
    cam->fieldOfView = fov;
    GlobalAudioListener::Instance()->SetTransform(pose.position, pose.rotation);
}

Task<> CameraController::FadeCamera(CameraMode targetMode, float duration)
{
    for (float elapsed = 0; elapsed < duration; co_await Wait::NextFrame()) {
        // Unscaled time lets the blend go on when the game's time is slowed or stopped.
        elapsed += Time::UnscaledDeltaTime();
        ShiftWeights(fadeCurve.Evaluate(Clamp01(elapsed / duration)));
    }
    // Completes the blend even if the curve does not end at exactly 1.
    ShiftWeights(1);
    if (targetMode == CameraMode::FirstPerson)
        cam->cullingMask = mask2;
}

/// Moves every weight that share of the way to where the current camera has it all.
void CameraController::ShiftWeights(float share)
{
    // The share applies to the weights as they are now, so calls build on each other. During a
    // fade with shares of 0.25, 0.5, 0.75 and 1, an old weight of 1 falls to 0.75, 0.375, about
    // 0.09 and 0.
    for (const Ref<VirtualCameraBase>& camera : virtualCameras)
        camera->weight = Lerp(camera == _currentVirtualCam ? 1.0f : 0.0f, camera->weight, 1 - share);
}

void CameraController::Describe(Contract<CameraController>& contract)
{
    contract.Member("cam", &CameraController::cam)
        .Member("trans", &CameraController::trans)
        .Member("cameraTarget", &CameraController::cameraTarget)
        .Member("virtualCameras", &CameraController::virtualCameras)
        .Member("virtualCamControl", &CameraController::virtualCamControl)
        .Member("fadeCurve", &CameraController::fadeCurve)
        .Member("mask1", &CameraController::mask1)
        .Member("mask2", &CameraController::mask2)
        .Member("useCustomCamera", &CameraController::useCustomCamera);
}

}  // namespace Corvane::Tumbra2::Camera
