/*
 * Takes a level from its first moment to a ball in play. The first state resets the attempt, tells
 * the listeners and then waits for the start; the spawning state adds the joints, starts the
 * simulation, shows the effect and puts in the ball. A new life after a death joins at the
 * spawning state. The longer work runs in coroutines that wait in ticks, so a state may be left
 * while its routine is pending.
 */
#include "gameplay/states/StartStates.h"

#include "framework/DebugText.h"
#include "framework/settings/SettingsManager.h"
#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSettings.h"
#include "gameplay/Services.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/effects/Feedback.h"
#include "level/loader/TMSXLoader.h"
#include "physics/FrameTimer.h"
#include "physics/PhysicsManager.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int StartingScore = 2000;
constexpr Vector3 StartPosition{0, 1.5f, 0};

constexpr int ItemResetTicks = 49;  // The items' reset after a death ends well within these.
constexpr int SettleTicks = 50;
constexpr int SpawnEffectTicks = 360;

Task<> Note(std::string_view step)
{
    // Callers await this, so the notes keep the order of the steps, and the last one shows how far
    // a start has come.
    return DebugText::Show(fmt::format("InitializeLevel: {}", step));
}

}  // namespace

void StateInitializeLevel::OnEnterState()
{
    Camera::CameraController::Instance()->SetCameraViewDistance(LevelSettings::ViewDistance());
    // Not awaited: the routine may still be waiting when this method returns, and it switches to
    // the next state itself.
    InitializeLevel();
    _manager.RestPauseKey();
}

Task<> StateInitializeLevel::InitializeLevel()
{
    // Comes before ResetCamera, which reads the rebirth position and direction set here.
    ResetAttempt();
    SettingsManager::TurnOnInputUpdate(false);
    Service<ResultScreen>::Get().Init();
    LevelSettings::PlayMusic();
    co_await Note("4");
    Service<TipBoard>::Get().HideAll(true);
    co_await Note("4+1");
    BallCarry::isSwitching = false;
    ResetCamera();

    co_await Note("4+2");
    // Awaited, so that this round of listeners is finished before the start of a life is
    // announced.
    co_await CallbackListExtensions::SafeInvoke(_manager.onLevelInitialized, false);
    co_await Note("4+2+1");
    co_await CallbackListExtensions::SafeInvoke(_manager.onLifeStart, true, false);
    co_await Note("4+2+2");
    Service<LevelPanels>::Get().OpenPanel(LevelPanels::HeadsUpDisplay, true);

    co_await FrameTimer::StartTimerAsync(2);
    co_await Note("4+3");
    Feedback::PlayFlat(_manager.levelStartClip);
    _manager.RestPauseKey();
    _manager.SwitchState(LevelStateType::WaitingForStartGame);
}

void StateInitializeLevel::ResetAttempt() const
{
    // The manager keeps the score in units, not points, so the 2000 points are multiplied by the
    // units in each.
    _manager.levelScore = StartingScore * LevelManager::ScoreUnitsPerPoint;
    _manager.levelTimeCs = 0;
    _manager.deathCount = 0;
    _manager.rebirthPosition = StartPosition;
    _manager.rebirthDirection = Camera::CameraDirection::North;
    const LevelSettings::BallKind ball = LevelSettings::InitialBall();
    _manager.rebirthBallType = ball.name;
    _manager.rebirthBallIsCustomBall = ball.isCustom;
    RestoreTimeScale();
}

void StateWaitingForStartGame::OnPhysicsUpdate()
{
    // Polled on each physics update; until the flag is set, the level stays in this state.
    if (_manager.canStartGame)
        _manager.SwitchState(LevelStateType::SpawningInitialParticle);
}

Task<> StateSpawningInitialParticle::Spawn()
{
    co_await StartSimulation();
    co_await FrameTimer::StartTimerAsync(SettleTicks);
    // The spawn may have been called off during the wait. The flag is read again after each wait
    // in this method, or a cancelled spawn would still bring in a ball.
    if (_stopSpawn)
        co_return;

    canPause = true;
    co_await Note("10");
    PlaySpawnEffect(_manager.RebirthPose());
    // With the waits before it, this makes 49 + 1 + 50 + 360 = 460 ticks from the start of the
    // routine to the ball.
    co_await FrameTimer::StartTimerAsync(SpawnEffectTicks);
    if (_stopSpawn)
        co_return;

    PlayerSpawner::Instance()->SpawnNewBall(_manager.rebirthBallIsCustomBall, _manager.rebirthBallType,
                                            _manager.RebirthPose());
    co_await FrameTimer::StartTimerAsync(0);
    if (_stopSpawn)
        co_return;
    // Raised before the switch, so the listeners hear of it while this state is still the current
    // one.
    CallbackListExtensions::RaiseGuarded(_manager.onEnableTimer);
    _manager.SwitchState(LevelStateType::EnableTimer);
}

Task<> StateSpawningInitialParticle::StartSimulation()
{
    co_await Note("5");
    // After a death the items are still being put back, and the joints must not be made until that
    // has ended.
    co_await FrameTimer::StartTimerAsync(ItemResetTicks);
    co_await Note("6");
    TMSXLoader::Instance()->AddJoint();
    co_await FrameTimer::StartTimerAsync(1);
    co_await Note("7");
    // The ordinary joints are in place before the simulation starts, while the spring joints are
    // added only once it has been started.
    PhysicsManager::Instance()->StartPhysicsSimulation();
    co_await Note("8");
    TMSXLoader::Instance()->AddSpringJoint();
    co_await Note("9");
    // Raised last, so that listeners find the simulation started and both kinds of joint added.
    CallbackListExtensions::RaiseGuarded(_manager.onStartPhysicsSimulation);
}

}  // namespace Corvane::Tumbra2
