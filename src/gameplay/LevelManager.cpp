/*
 * Runs a level as a chain of state objects, with levelStateType naming the current one. Update and
 * OnPhysicsUpdate forward to that state, and requests such as CallDeath check the type before they
 * switch to another. Pausing is not a state but a flag beside it, so a request first resumes and
 * then switches. Death and restart share ClearLife, which removes the ball and resets the items,
 * while LeaveFor takes the whole level down.
 */
#include "gameplay/LevelManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/scenes/CleanAssets.h"
#include "framework/scenes/Passage.h"
#include "framework/settings/SettingsManager.h"
#include "framework/userdata/UserDataManager.h"
#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/Services.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FourDirectionalCamera.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/states/FadeStates.h"
#include "gameplay/states/StartStates.h"
#include "gameplay/states/StateEnableTimer.h"
#include "gameplay/states/StateLevelEnd.h"
#include "gameplay/states/StateScreenshotMode.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/loader/TMSXLoader.h"
#include "physics/Components.h"
#include "physics/FrameTimer.h"
#include "physics/PhysicsManager.h"
#include "physics/builders/EntityTracker.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

using Camera::CameraController;
using enum LevelStateType;

// Counted in unscaled time, so it also runs out while the game is paused and the time scale is 0.
constexpr float PauseKeyRestSeconds = 0.2f;

void LevelManager::OnCreate()
{
    Singleton::OnCreate();
    // A duplicate stops here, so the three services keep pointing at the real instance.
    if (!IsInstance())
        return;
    Service<LifeEvents>::Provide(this);
    Service<LevelFlow>::Provide(this);
    Service<RunningLevel>::Provide(this);
}

void LevelManager::Start()
{
    canStartGame = true;
    EntityTracker::Instance()->RegisterEntity(DefaultWorld::Entities().Create(LevelManagerTag{}));
    // Update asks for the current state without checking, so a first one has to be in place.
    SwitchState(Null);
    Time::SetScale(1);
    SettingsManager::Instance()->onApplicationPaused.Add(this, &LevelManager::OnAPPPause);
}

void LevelManager::Update()
{
    escCd -= Time::UnscaledDeltaTime();
    GetCurrentState().OnUpdate();
    // The keys are read either here or in OnPhysicsUpdate, depending on this flag, so that one
    // press is not handled by both. Pause asks for input in Update, and Resume takes that back.
    if (SettingsManager::inputSystemUseUpdate)
        UpdateKeys();
}

void LevelManager::OnPhysicsUpdate()
{
    GetCurrentState().OnPhysicsUpdate();
    if (!SettingsManager::inputSystemUseUpdate)
        UpdateKeys();
}

void LevelManager::UpdateKeys()
{
    // The rest must fall below 0, as 0 itself still blocks. With frames of 0.03 s, a rest of 0.2 s
    // ends on the seventh.
    if (escCd >= 0 || !Input::InputManager::GetKeyDown(KeyCode::Escape))
        return;
    if (!isPaused)
        Pause();
    else if (Service<LevelPanels>::Get().CanLeavePausePanel())
        Resume();
}

bool LevelManager::IsBuiltInLevel() const
{
    // Without a loading container the level counts as built-in, while IsTestLevel and IsReplay
    // both answer false.
    return !lockedLoadingScene || lockedLoadingScene->levelType == CrossSceneDataContainer::LevelType::BuiltInLevel;
}

bool LevelManager::IsTestLevel() const
{
    return lockedLoadingScene && lockedLoadingScene->levelType == CrossSceneDataContainer::LevelType::TestLevel;
}

bool LevelManager::IsReplay() const
{
    return lockedLoadingScene &&
           lockedLoadingScene->recordPlayerMode == CrossSceneDataContainer::RecordPlayerMode::Replay;
}

void LevelManager::RestPauseKey()
{
    escCd = PauseKeyRestSeconds;
}

void LevelManager::SwitchState(LevelStateType targetStateType)
{
    SwitchState(GetNewState(targetStateType), targetStateType);
}

void LevelManager::SwitchState(std::unique_ptr<IState> targetState, LevelStateType stateType)
{
    // The old state leaves while levelStateType still names it. There is none to leave on the
    // first switch, from Start.
    if (!_states.empty())
        GetCurrentState().OnExitState();
    // The reference is to the state object and not to its slot in the vector, so it holds even if
    // a further switch makes _states grow.
    IState& state = *_states.emplace_back(std::move(targetState));
    // Set before the callbacks and OnEnterState, so that both already see the new type. Listeners
    // hear of the change before the state is entered.
    levelStateType = stateType;
    CallbackListExtensions::RaiseGuarded(onStateChanged, stateType);
    state.OnEnterState();
}

// Builds a state without entering it. LevelEnd, or a value outside the enum, gets past the switch
// and throws; CallLevelComplete builds its state itself and uses the other overload of
// SwitchState.
std::unique_ptr<IState> LevelManager::GetNewState(LevelStateType targetStateType)
{
    switch (targetStateType) {
    case Null: return std::make_unique<StateNull>(*this);
    case InitializeLevel: return std::make_unique<StateInitializeLevel>(*this);
    case WaitingForStartGame: return std::make_unique<StateWaitingForStartGame>(*this);
    case SpawningInitialParticle: return std::make_unique<StateSpawningInitialParticle>(*this);
    case EnableTimer: return std::make_unique<StateEnableTimer>(*this);
    case DeathFade: return std::make_unique<StateDeathFade>(*this);
    case DeathInitializeLevel: return std::make_unique<StateDeathInitializeLevel>(*this);
    case RestartFade: return std::make_unique<StateRestartFade>(*this);
    case QuitGameFade: return std::make_unique<StateQuitGameFade>(*this);
    case ScreenshotMode: return std::make_unique<StateScreenshotMode>(*this);
    case LevelEnd: break;  // It needs its goal.
    }
    throw OutOfRangeError("targetStateType", targetStateType);
}

IState& LevelManager::GetCurrentState() const
{
    return Require(_states.empty() ? nullptr : _states.back().get());
}

void LevelManager::AddScore(int points)
{
    // From 250 units, 2 points give 450, which LevelScoreFloorInt reports as 4. Taking 3 points
    // instead would give -50, which is raised to 0.
    levelScore = std::max(levelScore + points * ScoreUnitsPerPoint, 0);
}

void LevelManager::Pause()
{
    // The spawning state decides for itself through canPause. Any other state can be paused only
    // if it is EnableTimer.
    if (const auto* spawn = dynamic_cast<StateSpawningInitialParticle*>(&GetCurrentState())) {
        if (!spawn->canPause)
            return Log::Info("Cannot Pause In Current State");
    } else if (levelStateType != EnableTimer) {
        return Log::Info("Cannot Pause In Current State: {}", EnumName(levelStateType));
    }
    Log::Info("=====Pause Game=====");
    isPaused = true;
    RestPauseKey();
    Time::SetScale(0);
    CameraController::Instance()->isPaused = true;
    SettingsManager::TurnOnInputUpdate(true);
    CameraController::ReleaseCursor();
    Service<LevelPanels>::Get().OpenPanel(LevelPanels::PausePanel, false);
    CallbackListExtensions::RaiseGuarded(onPauseGame);
}

void LevelManager::Resume()
{
    Log::Info("=====Resume Game=====");
    isPaused = false;
    RestPauseKey();
    SettingsManager::TurnOnInputUpdate(false);
    // The custom scale belongs to play itself, so a pause during spawning ends at 1 even if
    // customTimeScale is 0.5.
    Time::SetScale(levelStateType == EnableTimer ? customTimeScale : 1);
    CameraController::Instance()->isPaused = false;
    CameraController::Instance()->CaptureCursorIfFree();
    Service<LevelPanels>::Get().OpenPanel(LevelPanels::HeadsUpDisplay, false);
    CallbackListExtensions::RaiseGuarded(onResumeGame);
}

void LevelManager::OnAPPPause(bool pauseStatus)
{
    Log::Info("{}", pauseStatus ? "应用暂停/切到后台" : "应用恢复前台");
    // Coming back to the foreground does not resume; the game stays paused until Resume is called.
    if (pauseStatus)
        Pause();
}

void LevelManager::CallDeath()
{
    if (levelStateType == EnableTimer && !IsReplay())
        ResumeInto(DeathFade);
}

Task<> LevelManager::CallRestart()
{
    // RestartFade is not among these, so a further request is dropped once that fade has begun. A
    // restart during DeathFade is allowed.
    const bool isAllowed = levelStateType == SpawningInitialParticle || levelStateType == EnableTimer ||
                           levelStateType == DeathFade || levelStateType == LevelEnd;
    return isAllowed ? CallRestartOnResultUI() : Task<>();
}

// Does not look at the state, unlike CallRestart. The restart goes ahead if the front end reports
// more than 0 playable time; otherwise it is logged and the state stays as it was.
Task<> LevelManager::CallRestartOnResultUI()
{
    if (co_await Service<FrontEnd>::Get().GetCanContinueGameTime() > 0)
        ResumeInto(RestartFade);
    else
        Log::Info("当前可玩时间不足，无法进行游戏！");
}

void LevelManager::CallQuitGame()
{
    if (levelStateType == SpawningInitialParticle || levelStateType == EnableTimer)
        ResumeInto(QuitGameFade);
}

void LevelManager::CallLevelComplete(bool needControlPosition, Vector3 targetPosition)
{
    // Replays and test levels do not end here. The goal's data goes straight into the state, which
    // is why GetNewState cannot make it.
    if (levelStateType == EnableTimer && !IsReplay() && !IsTestLevel())
        SwitchState(std::make_unique<StateLevelEnd>(*this, needControlPosition, targetPosition), LevelEnd);
}

void LevelManager::ResumeInto(LevelStateType state)
{
    // Resuming has to come first: it brings back the time scale, which would otherwise still be 0
    // when the next state begins, and it picks that scale by the state being left.
    if (isPaused)
        Resume();
    SwitchState(state);
}

void LevelManager::OnCheckPointActivated(Vector3 checkPointPosition, float angleY)
{
    rebirthPosition = checkPointPosition;
    // Stored as a CameraDirection and not as the angle; RebirthPose turns it back into a yaw
    // through GetSpawnRotation.
    rebirthDirection = Camera::CalculateDirection(angleY);
    PlayerSpawner::Instance()->RecoverPlayer();
    CallbackListExtensions::RaiseGuarded(onActiveCheckPoint);
}

Task<> LevelManager::OnDeath()
{
    Log::Info("On Death");
    return ClearLife(false);
}

Task<> LevelManager::OnRestart()
{
    Log::Info("On Restart");
    return ClearLife(true);
}

Task<> LevelManager::ClearLife(bool fullReset)
{
    // A replay skips the whole clean-up, the wait included.
    if (IsReplay())
        co_return;
    PlayerSpawner::Instance()->DestroyBall(false);
    TMSXLoader::Instance()->ResetApplyAll(fullReset);
    co_await FrameTimer::StartTimerAsync(2);
    // Looked up after the wait, so it is the camera in use by then. The pointer is null when there
    // is no four-directional camera.
    if (Camera::FourDirectionalCamera* camera = CameraController::Instance()->CurrentFourDirectional())
        camera->SetCameraDown();
}

// The name is taken by value because the coroutine still needs it after the wait, when a caller's
// string might be gone.
Task<> LevelManager::LeaveFor(std::string sceneName)
{
    // Pending progress is saved before anything is torn down.
    if (const Ref<UserDataManager> progress = UserDataManager::Instance())
        progress->SavePending();
    co_await PhysicsManager::ResetDefaultWorld();
    ItemDictionaryManager::ClearDictionary();
    // Set before the passage is loaded, because the clean-up scene goes on to the scene named
    // here.
    CleanAssets::nextSceneName = sceneName;
    LoadPassage("1_CleanAssets");
}

void LevelManager::TransferPlayer(Vector3 toPosition)
{
    // A ball must have been spawned, as the pointer is dereferenced unchecked.
    PlayerBall& ball = *PlayerSpawner::Instance()->currentPlayerBall;
    ball.Edit<LocalTransform>().position = toPosition;
    // A following camera shifts by the ball's own offset and so keeps its framing. Going from {1,
    // 0, 0} to {4, 0, 2} moves it by {3, 0, 2}.
    if (CameraController::Instance()->isCameraIsFollowPlayer)
        CameraController::Instance()->TransferCamera(toPosition - ball.GetTransform().Position());
}

Quaternion LevelManager::GetSpawnRotation(Camera::CameraDirection direction)
{
    return Camera::Yaw(Camera::GetCameraAngleWithDirection(direction));
}

void LevelManager::Describe(Contract<LevelManager>& contract)
{
    // Of the requests, restart and quit are offered as actions. CallDeath and CallLevelComplete
    // are not, and have to be called from code.
    contract.Member("levelStartClip", &LevelManager::levelStartClip)
        .Member("spawnPlayerClip", &LevelManager::spawnPlayerClip)
        .Member("switchBallClip", &LevelManager::switchBallClip)
        .Member("appendBallClip", &LevelManager::appendBallClip)
        .Member("appendBallSpawnClip", &LevelManager::appendBallSpawnClip)
        .Member("transportStartAudioClip", &LevelManager::transportStartAudioClip)
        .Member("transportEndAudioClip", &LevelManager::transportEndAudioClip)
        .Member("loseLife", &LevelManager::loseLife)
        .Action("Pause", &LevelManager::Pause)
        .Action("Resume", &LevelManager::Resume)
        .Action("CallRestart", &LevelManager::CallRestart)
        .Action("CallQuitGame", &LevelManager::CallQuitGame);
}

}  // namespace Corvane::Tumbra2
