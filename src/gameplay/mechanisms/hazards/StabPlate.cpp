/*
 * Contact with the ball deals damage and then starts a cooldown, which shuts out further hits
 * until its timer ends or a new life begins.
 */
#include "gameplay/mechanisms/hazards/StabPlate.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallLimits.h"
#include "gameplay/ball/PlayerBall.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {

constexpr int CooldownTicks = 20;

void StabPlate::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { _inCd = false; });
}

void StabPlate::ExecuteOnCollisionStay(const CollisionEvent& event)
{
    PlayerBall* ball = PhysicsObjectIsPlayer(OtherBody(event));
    if (_inCd || !ball)
        return;
    // A value of exactly -0.01 or above takes the ordinary damage, so a tiny negative rounding
    // error does not make a ball fragile.
    const bool isFragile = ball->Nature().invincible < -0.01f;
    ball->GetDamage(isFragile ? BallLimits::LethalDamage : damage);
    EnterCd();
}

Task<> StabPlate::EnterCd()
{
    _inCd = true;
    co_await FrameTimer::StartTimerAsync(CooldownTicks);
    _inCd = false;
}

void StabPlate::Describe(Contract<StabPlate>& contract)
{
    contract.Member("damage", &StabPlate::damage);
}

}  // namespace Corvane::Tumbra2
