/*
 * Ends a life, an attempt or the whole stay in a level. Three of the states start a transition and
 * leave the real work to its callback, which then switches state or changes scene. The fourth
 * follows a death: it does its work on entry and passes straight on to the spawning state.
 */
#include "gameplay/states/FadeStates.h"

#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/effects/TransitionManager.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr float LifeFadeSeconds = 1.3f;
constexpr float QuitFadeSeconds = 1;
constexpr int DeathPenalty = 500;

}  // namespace

void StateDeathFade::OnEnterState()
{
    RestoreTimeScale();
    TransitionManager::Instance()->StartTransition(Color::White, LifeFadeSeconds,
                                                   [self = Ref(this)] { self->OnTransitionEnd(); });
    // Stopped first, so that the sound begins anew even if an earlier one is still running.
    _manager.loseLife->Stop();
    _manager.loseLife->Play();
}

Task<> StateDeathFade::OnTransitionEnd()
{
    co_await FrameTimer::StartTimerAsync(0);
    _manager.OnDeath();
    _manager.SwitchState(LevelStateType::DeathInitializeLevel);
}

void StateDeathInitializeLevel::OnEnterState()
{
    RestoreTimeScale();
    BallCarry::isSwitching = false;
    ++_manager.deathCount;
    _manager.AddScore(-DeathPenalty);

    Camera::CameraController& rig = *Camera::CameraController::Instance();
    rig.isPaused = false;
    rig.enableFollow = true;
    rig.SetCameraTarget(nullptr, "");
    Service<TipBoard>::Get().HideAll(true);
    ResetCamera();

    // Listeners get false here and true when an attempt begins, so they can tell the two apart.
    // This comes before the switch because the spawning state allows a number of ticks for the
    // items to reset.
    CallbackListExtensions::RaiseGuarded(_manager.onLifeStart, false);
    _manager.RestPauseKey();
    _manager.SwitchState(LevelStateType::SpawningInitialParticle);
}

void StateRestartFade::OnEnterState()
{
    RestoreTimeScale();
    TransitionManager::Instance()->StartTransition(Color::Black, LifeFadeSeconds,
                                                   [self = Ref(this)] { self->OnTransitionEnd(); });
}

Task<> StateRestartFade::OnTransitionEnd()
{
    co_await FrameTimer::StartTimerAsync(0);
    _manager.OnRestart();
    // Goes through the full initialization, which sets score, time and death count afresh; a death
    // skips that and keeps them.
    _manager.SwitchState(LevelStateType::InitializeLevel);
}

void StateQuitGameFade::OnEnterState()
{
    RestoreTimeScale();
    // The callback is static and uses nothing of this state, so no reference to the state is
    // passed along.
    TransitionManager::Instance()->StartTransition(Color::Black, QuitFadeSeconds, OnTransitionEnd);
}

Task<> StateQuitGameFade::OnTransitionEnd()
{
    co_await Wait::NextFrame();
    if (LevelManager::Instance()->IsTestLevel()) {
        Host::Current().Quit();
        // A test level closes the program, so the routine ends here instead of going on to load
        // the menu.
        co_return;
    }
    // ResetCamera captured the cursor for play, and the menu needs it free.
    Camera::CameraController::ReleaseCursor();
    Service<FrontEnd>::Get().ReturnToLevelSelect(LevelManager::Instance()->IsBuiltInLevel());
    co_await LevelManager::LeaveFor("0_MainMenu");
}

}  // namespace Corvane::Tumbra2
