/*
 * Runs the level while the player has control. Entering sets the time scale and unpauses the
 * camera; after that each physics step feeds the camera target, drains the score and advances the
 * clock, all of it held in the level manager and not here. Test levels and developers also get
 * keys, read in that same step, that make the ball jump, restore or change it, or switch to
 * screenshot mode.
 */
#include "gameplay/states/StateEnableTimer.h"

#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/input/InputManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using Camera::CameraController;
using Input::InputManager;

constexpr int ScoreUnitsLostPerStep = 5;  // Five points a second.
constexpr float JumpSpeed = 15;

}  // namespace

void StateEnableTimer::OnEnterState()
{
    // A replay runs at normal speed, whatever custom scale the manager holds.
    Time::SetScale(_manager.IsReplay() ? 1 : _manager.customTimeScale);
    CameraController::Instance()->isPaused = false;
}

void StateEnableTimer::OnPhysicsUpdate()
{
    if (_manager.IsReplay())
        return;
    FeedCameraTarget();
    // The floor is zero: with 3 units left, a step gives 0 and not -2.
    _manager.levelScore = std::max(_manager.levelScore - ScoreUnitsLostPerStep, 0);
    ++_manager.levelTimeCs;
    if (_manager.IsTestLevel() || Host::Current().IsDeveloper())
        ReadDeveloperKeys();
}

void StateEnableTimer::Jump()
{
    PlayerSpawner::Instance()->currentPlayerBall->Edit<BodyVelocity>().linear.y += JumpSpeed;
}

void StateEnableTimer::SwitchSTP()
{
    Upscaling& model = RenderSettings::Current().upscaling;
    model = model == Upscaling::Temporal ? Upscaling::Point : Upscaling::Temporal;
}

void StateEnableTimer::ReadDeveloperKeys() const
{
    const bool isFourDirectional = CameraController::Instance()->cameraMode == Camera::CameraMode::FourDirectional;
    // A test level alone does not open the jump: it also takes a developer and the
    // four-directional camera.
    if (Host::Current().IsDeveloper() && isFourDirectional && InputManager::GetKeyDown(KeyCode::W))
        Jump();
    if (InputManager::GetKeyDown(KeyCode::F5) && !_manager.isPaused)
        _manager.SwitchState(LevelStateType::ScreenshotMode);
    if (!BallCarry::isSwitching)
        ReadBallKeys();
}

/// 0 restores the ball; 1 to 9 choose its kind.
void StateEnableTimer::ReadBallKeys()
{
    for (int digit = 0; digit <= 9; ++digit) {
        if (!InputManager::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit)))
            continue;
        // The kinds count from 0 and the keys from 1, so key 3 picks the BallType of value 2. The
        // return below lets the lowest digit win when several go down together.
        if (digit == 0)
            PlayerSpawner::Instance()->RecoverPlayer();
        else
            PlayerSpawner::Instance()->SwitchBall(false, EnumName(static_cast<BallType>(digit - 1)));
        return;
    }
}

}  // namespace Corvane::Tumbra2
