/*
 * Freezes the level and lets a free camera fly through it to take pictures. Entering stops time,
 * turns on the input update, shows the screen and switches the camera to free look; leaving undoes
 * each of these. In between, every frame reads the keys, moves the camera target and hands the
 * field of view to the rig.
 */
#include "gameplay/states/StateScreenshotMode.h"

#include "framework/settings/SettingsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/input/InputManager.h"

namespace Corvane::Tumbra2 {
namespace {

using Camera::CameraController;
using Input::InputManager;

constexpr float FovStep = 5;
constexpr float NarrowestFov = 50;
constexpr float WidestFov = 120;

}  // namespace

void StateScreenshotMode::OnEnterState()
{
    Time::SetScale(0);
    SettingsManager::TurnOnInputUpdate(true);
    // Remember the mode before the switch below, or leaving would restore free look.
    _cameraMode = CameraController::Instance()->cameraMode;
    Service<ScreenshotScreen>::Get().ShowScreenshotUI();
    CameraController::Instance()->SwitchCameraMode(Camera::CameraMode::FreeLook, 0);
}

void StateScreenshotMode::OnUpdate()
{
    // Leaves at once, so the camera does not move again after the state has handed over.
    if (InputManager::GetKeyDown(KeyCode::Escape))
        return _manager.SwitchState(LevelStateType::EnableTimer);
    if (InputManager::GetKeyDown(KeyCode::Enter) || InputManager::GetKeyDown(KeyCode::NumpadEnter))
        Service<ScreenshotScreen>::Get().TakeOnce();

    ReadZoom();
    CameraController& rig = *CameraController::Instance();
    const Pose pose = rig.cameraTarget->GetTransform().WorldPose();
    rig.cameraTarget->ForceUpdateTrans({pose.position + ReadMove(), pose.rotation}, true);
    rig.UpdateOnScreenshotMode(fov);
}

void StateScreenshotMode::OnExitState()
{
    Time::SetScale(_manager.customTimeScale);
    Service<ScreenshotScreen>::Get().HideScreenshotUI();
    CameraController::Instance()->SwitchCameraMode(_cameraMode, 0);
    SettingsManager::TurnOnInputUpdate(false);
}

/// The way that the camera goes in this frame.
Vector3 StateScreenshotMode::ReadMove()
{
    const bool isFast = InputManager::GetKeyHold(KeyCode::LeftShift);
    const float stride = isFast ? 0.3f : 0.1f;
    const float climbSpeed = isFast ? 20 : 8;
    // E and Q held together cancel out, giving 0.
    const auto climb = static_cast<float>(InputManager::GetKeyHold(KeyCode::E) - InputManager::GetKeyHold(KeyCode::Q));
    // Time is scaled to zero here, so the climb needs the unscaled frame time. A frame of 0.01
    // seconds climbs 0.08, or 0.2 with Shift.
    return CameraController::Instance()->GetMoveDirection() * stride +
           Axis::Up * (climb * climbSpeed * Time::UnscaledDeltaTime());
}

void StateScreenshotMode::ReadZoom()
{
    // Four presses take the first value of 70 down to 50, where further ones change nothing.
    if (InputManager::GetKeyDown(KeyCode::Z))
        fov = Clamp(fov - FovStep, NarrowestFov, WidestFov);
    if (InputManager::GetKeyDown(KeyCode::X))
        fov = Clamp(fov + FovStep, NarrowestFov, WidestFov);
}

}  // namespace Corvane::Tumbra2
