/*
 * Lifts a ball above the station and, in OnlySwitch mode, replaces it with the station's kind.
 * Entering the trigger starts Carry, which moves the ball tick by tick, while staying in it
 * charges the ball and brings its scale back to 1. Both handlers stand aside while
 * BallCarry::isSwitching is set, a flag shared with the transporters. CustomBallSwitcher changes
 * which ball is made, and hides itself when the map lacks that ball.
 */
#include "gameplay/mechanisms/stations/Switcher.h"

#include "framework/utility/EasingFunction.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/effects/Feedback.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {

constexpr int SwitchTicks = 145;
constexpr int InjectTicks = 130;
constexpr float ChargePerStep = 0.7f;
constexpr float ResizePerStep = 0.005f;

void Switcher::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    PlayerBall* ball = TriggerItemIsPlayer(event);
    if (BallCarry::isSwitching || !ball || CheckIsSameBallType(*ball))
        return;
    // This comes before Carry, which takes the spawner's currentPlayerBall and not the ball of
    // this event.
    if (!ball->activated)
        PlayerSpawner::Instance()->ActivePlayerBall(*ball);
    Carry();
}

// The ball's kind is not checked here, so one that already matches is charged and resized too. The
// scale moves by at most 0.005 an event, so a ball at 1.5 needs about 100 of them to reach 1.
void Switcher::ExecuteOnTriggerStay(const TriggerEvent& event)
{
    PlayerBall* ball = TriggerItemIsPlayer(event);
    if (BallCarry::isSwitching || !ball)
        return;
    ball->AddPower(ChargePerStep);
    ball->SetScale(MoveTowards(ball->Scale(), 1, ResizePerStep));
}

bool Switcher::CheckIsSameBallType(const PlayerBall& ball) const
{
    Log::Info("Player Ball Type:[{}], Target Ball Type:[{}]", ball.ballType, GetBallTypeString());
    // Both parts must match, so a custom ball that shares its name with a built-in kind still
    // counts as different.
    return ball.isCustomBall == MakesCustomBall() && ball.ballType == GetBallTypeString();
}

Task<> Switcher::Carry()
{
    const bool switches = switcherMode == SwitcherMode::OnlySwitch;
    const LevelManager& level = *LevelManager::Instance();
    Feedback::ShowEffect(switches ? VFXType::SwitchBall : VFXType::AppendBall, GetTransform());
    Feedback::PlayFlat(switches ? level.switchBallClip : level.appendBallClip, 0.8f);

    BallCarry::isSwitching = true;
    BallCarry carry(*PlayerSpawner::Instance()->currentPlayerBall);
    const Pose start = carry.TrackedPose();
    const Vector3 top = GetTransform().WorldPose() * BallCarry::HoverAbovePad;
    const int ticks = switches ? SwitchTicks : InjectTicks;
    // Counting from 1 makes the last ratio exactly 1, so the ball ends at the top. The easing is
    // fast at first: halfway through, 1 - 0.5^5 puts it about 97% of the way.
    for (int tick = 1; tick <= ticks; ++tick) {
        const float eased = EasingFunction::Evaluate(EasingFunction::EaseType::EaseOutQuint,
                                                     static_cast<float>(tick) / static_cast<float>(ticks));
        carry.MoveTo({Lerp(start.position, top, eased), Slerp(start.rotation, {}, eased)});
        co_await FrameTimer::StartTimerAsync(0);
        if (!carry.HasBall() || !LevelManager::Instance()->IsPlaying())
            co_return;
    }

    // The ball is released before SwitchBall replaces it. With SwitchAndInject no replacement
    // follows.
    carry.PlaceAt(top);
    carry.Release();
    BallCarry::isSwitching = false;
    if (switches)
        SwitchToTargetBallType();
}

void Switcher::SwitchToTargetBallType() const
{
    PlayerSpawner::Instance()->SwitchBall(MakesCustomBall(), GetBallTypeString());
}

void Switcher::Describe(Contract<Switcher>& contract)
{
    contract.Member("switcherMode", &Switcher::switcherMode).Member("ballType", &Switcher::ballType);
}

void CustomBallSwitcher::OnCreate()
{
    Switcher::OnCreate();
    CustomMapSceneSettings::Instance()->onCollectCustomBalls.Add(this, &CustomBallSwitcher::OnCollectCustomBalls);
}

void CustomBallSwitcher::OnCollectCustomBalls()
{
    if (!CustomMapSceneSettings::Instance()->customBalls.Contains(ballName))
        Object().SetActive(false);
}

void CustomBallSwitcher::Describe(Contract<CustomBallSwitcher>& contract)
{
    contract.Base<Switcher>().Member("ballName", &CustomBallSwitcher::ballName);
}

}  // namespace Corvane::Tumbra2
