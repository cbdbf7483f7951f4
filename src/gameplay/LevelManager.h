#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/LifeEvents.h"
#include "framework/Singleton.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "gameplay/camera/CameraTypes.h"
#include "gameplay/states/IState.h"
#include "level/Services.h"
#include "physics/Services.h"

namespace Corvane::Engine {
class AudioSource;
}

namespace Corvane::Tumbra2 {

class PlayerBall;

enum class LevelStateType {
    Null,
    InitializeLevel,
    WaitingForStartGame,
    SpawningInitialParticle,
    EnableTimer,  ///< The level is being played.
    DeathFade,
    DeathInitializeLevel,
    RestartFade,
    LevelEnd,
    QuitGameFade,
    ScreenshotMode,
};

inline void Describe(EnumContract<LevelStateType>& contract)
{
    contract.Values({"Null", "InitializeLevel", "WaitingForStartGame", "SpawningInitialParticle", "EnableTimer",
                     "DeathFade", "DeathInitializeLevel", "RestartFade", "LevelEnd", "QuitGameFade", "ScreenshotMode"});
}

/// Runs a loaded level: its states, its score and clock, and where the next life begins.
class LevelManager final : public Singleton<LevelManager>, public LifeEvents, public LevelFlow, public RunningLevel {
public:
    static constexpr int ScoreUnitsPerPoint = 100;

    int levelScore = 0;  ///< In hundredths of a point, so that it drains exactly.
    int levelTimeCs = 0;
    int deathCount = 0;
    LevelStateType levelStateType = LevelStateType::Null;
    bool canStartGame = false;
    bool isPaused = false;
    float customTimeScale = 1;
    float escCd = 0;  ///< Seconds until the pause key counts again.

    Vector3 rebirthPosition;
    Camera::CameraDirection rebirthDirection{};
    std::string rebirthBallType;
    bool rebirthBallIsCustomBall = false;

    std::shared_ptr<AudioClip> levelStartClip, spawnPlayerClip;
    std::shared_ptr<AudioClip> switchBallClip, appendBallClip, appendBallSpawnClip;
    std::shared_ptr<AudioClip> transportStartAudioClip, transportEndAudioClip;
    Ref<AudioSource> loseLife;

    CallbackList<> onLevelInitialized;
    CallbackList<> onStartPhysicsSimulation;
    CallbackList<LevelStateType> onStateChanged;
    CallbackList<> onActiveCheckPoint;
    CallbackList<> onLevelCleared;
    CallbackList<PlayerBall&> onChangeBallType;
    CallbackList<Vector3> onTntExploded;

    /// Mechanisms act only while this holds.
    bool IsPlaying() const override { return levelStateType == LevelStateType::EnableTimer; }
    bool IsSteerable() const override { return IsPlaying(); }
    bool IsBuiltInLevel() const;
    bool IsTestLevel() const;
    bool IsReplay() const;

    void SwitchState(LevelStateType targetStateType);
    void SwitchState(std::unique_ptr<IState> targetState, LevelStateType stateType);
    std::unique_ptr<IState> GetNewState(LevelStateType targetStateType);
    IState& GetCurrentState() const;
    void OnPhysicsUpdate() override;

    int LevelScoreFloorInt() const { return levelScore / ScoreUnitsPerPoint; }
    /// The score never falls below 0.
    void AddScore(int points);

    void Pause();
    void Resume();
    void RestPauseKey();

    // Requests. One that the state does not allow is ignored.
    void CallDeath();
    Task<> CallRestart();
    Task<> CallRestartOnResultUI();
    void CallQuitGame();
    void CallLevelComplete(bool needControlPosition, Vector3 targetPosition);

    void OnCheckPointActivated(Vector3 checkPointPosition, float angleY);
    Pose RebirthPose() const { return {rebirthPosition, GetSpawnRotation(rebirthDirection)}; }
    static Quaternion GetSpawnRotation(Camera::CameraDirection direction);
    static void TransferPlayer(Vector3 toPosition);

    /// These remove the ball and reset the items, behind a fade.
    Task<> OnDeath();
    Task<> OnRestart();
    /// Tears the level down and goes on to that scene, by way of the clean-up scene.
    static Task<> LeaveFor(std::string sceneName);

    static void Describe(Contract<LevelManager>& contract);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void UpdateKeys();
    void OnAPPPause(bool pauseStatus);
    void ResumeInto(LevelStateType state);
    Task<> ClearLife(bool fullReset);

    /// The last is the current one. Those before it stay, because their tasks may outlast their turn.
    std::vector<std::unique_ptr<IState>> _states;
};

}  // namespace Corvane::Tumbra2
