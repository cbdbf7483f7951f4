/*
 * Runs a level's start, rebirth points and goal through one reached state. The ball's entry leads
 * to `ActiveCheckPoint`, which makes this the rebirth point or, for a goal outside a test level,
 * completes the level, and then shows it reached. The static `lastActivatedCheckpoint` is shared
 * by all checkpoints: when the level announces an activation, those that are not the last one go
 * back to unreached. `SetReached` changes the flag, the particles and the dial together.
 */
#include "gameplay/mechanisms/course/CheckPoint.h"

#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/effects/Feedback.h"

namespace Corvane::Tumbra2 {

constexpr Vector3 GoalAbove{0, 2.5f, 0};
constexpr Vector3 RebirthAbove{0, 1.5f, 0};
constexpr int ProgressSlot = 2;
constexpr int ProgressSteps = 100;
constexpr float ProgressStepSeconds = 0.01f;

void CheckPoint::CheckParts()
{
    TriggerExecutor::CheckParts();
    const MeshRenderer* const model = Object().Find<MeshRenderer>();
    if (!model || model->materials.size() <= ProgressSlot)
        throw DataError("it needs a MeshRenderer with a third material, which shows whether it is reached");
    if (!Object().FindBelow<ParticleSystem>(Inactive::Include))
        throw DataError("it needs a ParticleSystem below it, which glows while it is reached");
}

void CheckPoint::OnCreate()
{
    TriggerExecutor::OnCreate();
    // Must be found before `Initialize`, whose `SetReached` switches it.
    _particles = Require(Object().FindBelow<ParticleSystem>(Inactive::Include)).Object();
    Initialize();
}

void CheckPoint::Start()
{
    LevelManager::Instance()->onLevelInitialized.Add(this, &CheckPoint::Initialize);
    LevelManager::Instance()->onActiveCheckPoint.Add(this, &CheckPoint::InitializeAllCheckPoint);
}

void CheckPoint::Initialize()
{
    if (isStartPoint)
        lastActivatedCheckpoint = this;
    SetReached(isStartPoint);
}

void CheckPoint::InitializeAllCheckPoint()
{
    if (lastActivatedCheckpoint.Get() != this)
        SetReached(false);
}

void CheckPoint::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    if (!_isActive && TriggerItemIsPlayer(event))
        ActiveCheckPoint();
}

void CheckPoint::ActiveCheckPoint()
{
    // Set first, so that another entry event is ignored from here on.
    _isActive = true;
    LevelManager& level = *LevelManager::Instance();
    if (!isDestination)
        BecomeRebirthPoint();
    else if (level.IsTestLevel())
        return;
    else
        level.CallLevelComplete(true, GetTransform().WorldPose() * GoalAbove);
    Celebrate();
}

void CheckPoint::ActiveCheckpointRecord()
{
    // Set before the event is raised: `InitializeAllCheckPoint` compares against it, and would
    // otherwise reset this checkpoint as well.
    lastActivatedCheckpoint = this;
    Celebrate();
    CallbackListExtensions::RaiseGuarded(LevelManager::Instance()->onActiveCheckPoint);
}

void CheckPoint::BecomeRebirthPoint()
{
    lastActivatedCheckpoint = this;
    LevelManager& level = *LevelManager::Instance();
    const Pose pose = GetTransform().WorldPose();
    // The rebirth point lies 1.5 up in the checkpoint's own frame, so a tilted checkpoint also
    // shifts it sideways. Of the rotation, only the turn about y is passed on.
    level.OnCheckPointActivated(pose * RebirthAbove, ToEuler(pose.rotation).y);
    const PlayerBall& ball = *PlayerSpawner::Instance()->currentPlayerBall;
    level.rebirthBallType = ball.ballType;
    level.rebirthBallIsCustomBall = ball.isCustomBall;
}

void CheckPoint::Celebrate()
{
    SetReached(true);
    Feedback::PlayFlat(LevelManager::Instance()->levelStartClip, 0.8f);
}

void CheckPoint::SetReached(bool isReached)
{
    _isActive = isReached;
    _particles->SetActive(isReached);
    // A turn of the dial still under way is stopped, or two routines would write `_Progress`
    // against each other.
    StopAllRoutines();
    StartRoutine(ProgressControl(isReached ? 1 : 0));
}

Task<> CheckPoint::ProgressControl(float targetProgress)
{
    const std::shared_ptr<Material> dial = At(Object().Get<MeshRenderer>().OwnMaterials(), ProgressSlot);
    // Starting from the present value avoids a jump when an earlier turn was cut short: from 0.4
    // to 1, step 50 of 100 gives 0.7.
    const float start = dial->GetFloat("_Progress");
    for (int step = 1; step <= ProgressSteps; ++step) {
        dial->SetFloat("_Progress", Lerp(start, targetProgress, static_cast<float>(step) / ProgressSteps));
        co_await Wait::Seconds(ProgressStepSeconds);
    }
}

void CheckPoint::Describe(Contract<CheckPoint>& contract)
{
    contract.Member("isStartPoint", &CheckPoint::isStartPoint).Member("isDestination", &CheckPoint::isDestination);
}

}  // namespace Corvane::Tumbra2
