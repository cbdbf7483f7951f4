/*
 * Closes a cleared level. Entering restores the time scale, records the result of a built-in
 * level, tells the listeners and silences the music, then starts one of two coroutines without
 * waiting for it. ControlPlayer draws the ball to the target first, while OnlyShowUI just waits a
 * moment; both end in ShowResult.
 */
#include "gameplay/states/StateLevelEnd.h"

#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/sound/BgmManager.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int PullTicks = 360;
constexpr float PullPerTick = 0.035f;  // Of the way that remains.
constexpr float ResultDelaySeconds = 0.5f;

}  // namespace

StateLevelEnd::StateLevelEnd(LevelManager& manager, bool needControlPosition, Vector3 targetPosition)
    : IState(manager), _targetPosition(targetPosition), _needControlPosition(needControlPosition)
{
}

void StateLevelEnd::OnEnterState()
{
    RestoreTimeScale();
    if (_manager.IsBuiltInLevel())
        Service<ResultScreen>::Get().RecordResult(Level(), Result());
    // The result is recorded before the listeners run.
    CallbackListExtensions::RaiseGuarded(_manager.onLevelCleared);
    BgmManager::Instance()->PlayEmptyBGM();
    if (_needControlPosition) {
        PlaySpawnEffect({_targetPosition, {}});
        ControlPlayer();
    } else {
        OnlyShowUI();
    }
}

Task<> StateLevelEnd::ControlPlayer()
{
    const Ref<PlayerBall> ball = PlayerSpawner::Instance()->currentPlayerBall;
    BallCarry carry(*ball);
    carry.PlaceAt(carry.TrackedPose().position);
    for (int tick = 0; tick < PullTicks; ++tick) {
        // Each tick covers 3.5% of what remains, so the ball starts fast and settles gently. About
        // half the way is left after 20 ticks, and after all 360 some three millionths of it.
        carry.PlaceAt(Lerp(carry.TrackedPose().position, _targetPosition, PullPerTick));
        co_await FrameTimer::StartTimerAsync(0);
        // The ball can go while the coroutine is suspended. The pull then ends without releasing
        // the cursor or showing a result.
        if (!carry.HasBall())
            co_return;
    }
    ball->HideMesh();
    Camera::CameraController::ReleaseCursor();
    ShowResult();
}

Task<> StateLevelEnd::OnlyShowUI()
{
    co_await Wait::Seconds(ResultDelaySeconds);
    Camera::CameraController::Instance()->isPaused = true;
    ShowResult();
}

void StateLevelEnd::ShowResult() const
{
    if (_manager.IsBuiltInLevel())
        Service<ResultScreen>::Get().ShowResult(Level(), Result());
}

const LevelData& StateLevelEnd::Level() const
{
    // Both links must be there, so call this for built-in levels, as the two callers do.
    return Require(Require(_manager.lockedLoadingScene).levelData);
}

LevelResult StateLevelEnd::Result() const
{
    return {_manager.LevelScoreFloorInt(), _manager.levelTimeCs, _manager.deathCount};
}

}  // namespace Corvane::Tumbra2
