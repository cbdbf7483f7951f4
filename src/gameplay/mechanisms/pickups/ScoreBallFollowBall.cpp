/*
 * An orb flies out from its parent, then chases the ball and pays a bonus on reaching it. Both
 * phases run after physics steps; startFollowState switches between them and isAlreadyTrigger ends
 * them. A life start that is not a restart moves the orb above the rebirth point and holds the
 * chase until the timer event, while a restart destroys it.
 */
#include "gameplay/mechanisms/pickups/ScoreBallFollowBall.h"

#include "engine/core/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/effects/Feedback.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

namespace Corvane::Tumbra2 {

constexpr int Bonus = 100;
constexpr float FlyOutDistance = 4;
constexpr float TurnsBackWithin = 0.3f;
constexpr float CatchesWithin = 0.425f;
constexpr float BurstSeconds = 3;
constexpr Vector3 WaitsAboveRebirth{0, 10, 0};

void ScoreBallFollowBall::OnCreate()
{
    // Each orb draws its own rate, so orbs released together do not all move in step.
    selfRandomVelocity = Random::Shared().Range(0.969f, 0.975f);
}

void ScoreBallFollowBall::Start()
{
    LevelManager& level = *LevelManager::Instance();
    level.onLifeStart.Add(this, &ScoreBallFollowBall::OnLifeStart);
    level.onEnableTimer.Add(this, [this] { _isPauseParticle = false; });
    level.onLevelCleared.Add(this, &ScoreBallFollowBall::OnLevelCleared);
    AfterPhysicsUpdateSystem::RegisterAction("ScoreBallFollowBall", this, [this] { OnPhysicsUpdate(); });

    const Vector3 origin = Require(Object().Parent()).transform.Position();
    // The starting offset gives only the direction: orbs that start 1 and 2 away both aim for a
    // point 4 from the parent.
    _targetPosition = origin + Normalized(GetTransform().Position() - origin) * FlyOutDistance;
}

void ScoreBallFollowBall::OnPhysicsUpdate()
{
    if (isAlreadyTrigger)
        return;
    if (!startFollowState)
        FlyOut();
    else if (!_isPauseParticle && PlayerSpawner::Instance()->currentPlayerBall)
        Chase();
}

void ScoreBallFollowBall::OnLifeStart(bool isRestart)
{
    // This holds only the chase. An orb still flying out carries on from its new position to the
    // old target.
    _isPauseParticle = true;
    if (isRestart)
        DestroySelf();
    else
        GetTransform().SetPosition(LevelManager::Instance()->rebirthPosition + WaitsAboveRebirth);
}

void ScoreBallFollowBall::FlyOut()
{
    // The squared rate leaves about 0.94 to 0.95 of the distance after each step. The orb slows as
    // it nears the target without quite arriving, so a radius ends the phase.
    const Vector3 position = Lerp(_targetPosition, GetTransform().Position(), selfRandomVelocity * selfRandomVelocity);
    GetTransform().SetPosition(position);
    startFollowState = glm::distance(position, _targetPosition) < TurnsBackWithin;
}

void ScoreBallFollowBall::Chase()
{
    const Vector3 ball = PlayerSpawner::Instance()->currentPlayerBall->GetTransform().Position();
    const Vector3 gap = ball - GetTransform().Position();
    // About 3 percent of the gap closes per step, so a distant orb moves faster than a near one.
    GetTransform().SetPosition(ball - gap * selfRandomVelocity);
    // The gap was measured before the move, so the catch is judged from where the orb stood then.
    if (glm::length(gap) < CatchesWithin)
        OnCheckDistance();
}

void ScoreBallFollowBall::OnCheckDistance()
{
    // Outside play the catch is refused but not used up; a later step can still pay.
    if (!startFollowState || isAlreadyTrigger || !LevelManager::Instance()->IsPlaying())
        return;
    Service<ScreenEdge>::Get().orange += 0.02f;
    Feedback::PlayFlat(audioClip, 0.3f);
    Pay();
}

/// An orb still on its way when the goal is reached pays all the same, without the flash.
void ScoreBallFollowBall::OnLevelCleared()
{
    if (!isAlreadyTrigger)
        Pay();
}

// Does not check isAlreadyTrigger itself. Callers must do so, or the bonus is added twice.
void ScoreBallFollowBall::Pay()
{
    isAlreadyTrigger = true;
    LevelManager::Instance()->AddScore(Bonus);
    PlayDestroyAnim();
    tri1->rateOverDistance = 0;
    tri2->rateOverDistance = 0;
}

void ScoreBallFollowBall::PlayDestroyAnim()
{
    destroyAnim->SetActive(true);
    // The orb stays in the scene until the burst has played, and the flag set in Pay keeps it
    // still meanwhile.
    CallAfter(BurstSeconds, [this] { DestroySelf(); });
}

/// The last orb takes the object that they were released with along.
void ScoreBallFollowBall::DestroySelf() const
{
    SceneObject& release = Require(Object().Parent());
    // Deactivated before the search below, so that this orb does not count as one that remains.
    Object().SetActive(false);
    (release.FindBelow<ScoreBallFollowBall>() ? Object() : release).Destroy();
}

void ScoreBallFollowBall::Describe(Contract<ScoreBallFollowBall>& contract)
{
    contract.Member("destroyAnim", &ScoreBallFollowBall::destroyAnim)
        .Member("tri1", &ScoreBallFollowBall::tri1)
        .Member("tri2", &ScoreBallFollowBall::tri2)
        .Member("audioClip", &ScoreBallFollowBall::audioClip);
}

}  // namespace Corvane::Tumbra2
