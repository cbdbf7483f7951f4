/*
 * Runs the pick-ups that a player ball collects by touching them. A touch passes through
 * TriggerItemIsPlayer and IsFor, then TakeEffect applies what supplyType calls for, and the object
 * is switched off after its burst and sound. OnLifeStart, which Start subscribes to the level
 * manager, switches it on again. The flag isGot links these paths: PayOnce sets it, IsFor and
 * OnLifeStart read it, and a restart clears it.
 */
#include "gameplay/mechanisms/pickups/Supply.h"

#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/PlayerBall.h"
#include "gameplay/effects/Feedback.h"
#include "gameplay/mechanisms/pickups/CollectionItem.h"
#include "physics/FrameTimer.h"
#include "physics/environment/AddExplosionForce.h"

namespace Corvane::Tumbra2 {

namespace {

using enum SupplyType;

// Indexed by supplyType, so the order must follow the SupplyType enum, as must Names in
// GetTypeString.
constexpr VFXType Bursts[] = {VFXType::LifeExplosion,     VFXType::ScoreExplosion, VFXType::DurabilityExplosion,
                              VFXType::ElectricExplosion, VFXType::FrozeExplosion, VFXType::GlowExplosion,
                              VFXType::GlowBlueExplosion};

constexpr int Bonus = 100;
constexpr int CureAmount = 15;
constexpr float Flash = 0.2f;
constexpr float Charge = 50;
constexpr float ShockPush = 25;
constexpr float ShockDamage = 50;
constexpr float ChillDegrees = 50;
constexpr float FrostGrowth = 0.5f;

}  // namespace

std::string Supply::GetTypeString() const
{
    constexpr const char* Names[] = {"Recover", "Score", "Cure", "Electric", "Froze", "Glow", "GlowBlue"};
    return At(Names, supplyType, "supplyType");
}

void Supply::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, &Supply::OnLifeStart);
}

void Supply::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    PlayerBall* ball = TriggerItemIsPlayer(event);
    if (!ball || !IsFor(*ball))
        return;
    TakeEffect(*ball);
    Feedback::ShowEffect(At(Bursts, supplyType, "supplyType"), GetTransform());
    Feedback::PlayAt(explosionAudioClip, GetTransform().Position());
    Object().SetActive(false);
}

Task<> Supply::OnLifeStart(bool isRestart)
{
    // A restart forgets the collection, so the points can be earned again; a new life within the
    // attempt keeps it.
    isGot = isGot && !isRestart;
    if (supplyType != Score || !isGot) {
        Object().SetActive(true);
        co_return;
    }
    co_await FrameTimer::StartTimerAsync(1);  // The items' reset shows it again first.
    Object().SetActive(false);
    Log::Info("Disable Score Ball");
}

bool Supply::IsFor(const PlayerBall& ball) const
{
    // A refused ball leaves the pick-up in place, with no burst or sound. An electric supply
    // refuses a negative multiplier but lets zero through, which GetElectric answers with a shock.
    return !(supplyType == Score && isGot) && !(supplyType == Electric && ball.Nature().absorbElectricMultiplier < 0);
}

void Supply::TakeEffect(PlayerBall& ball)
{
    switch (supplyType) {
    case SupplyType::Life:
        ball.RecoverAll();
        PayOnce(Bonus);
        Service<ScreenEdge>::Get().blue = Flash;
        break;
    case Score:
        PayOnce(Bonus);
        Require(scoreBallFollow).Instantiate({GetTransform().Position(), {}}, &LevelManager::Instance()->Object());
        Service<ScreenEdge>::Get().orange = Flash;
        Object().Get<CollectionItem>().GetItem();
        break;
    case Cure:
        ball.AddDurability(CureAmount);
        PayOnce(CureAmount);
        Service<ScreenEdge>::Get().green = Flash;
        break;
    case Electric: GetElectric(ball); break;
    case Froze: GetFroze(ball); break;
    case Glow:
    case GlowBlue: break;
    }
}

void Supply::PayOnce(int points)
{
    // std::exchange sets the flag and yields its old value, so repeated pick-ups add nothing until
    // a restart.
    if (!std::exchange(isGot, true))
        LevelManager::Instance()->AddScore(points);
}

/// Charges a ball that can take it, and throws any other back.
void Supply::GetElectric(PlayerBall& ball) const
{
    // A multiplier of 0.5 gives 25 power. IsFor has already refused negative ones, so a ball that
    // gets past this line has exactly zero.
    if (const float absorbs = ball.Nature().absorbElectricMultiplier; absorbs != 0)
        return ball.AddPower(absorbs * Charge);
    AddExplosionForce::AddExplosionToEntity(ball.Body(), GetTransform().Position(), ball.GetTransform().Position(),
                                            ShockPush, ShockPush, -1);
    ball.GetDamage(ShockDamage);
}

void Supply::GetFroze(PlayerBall& ball)
{
    // A ball with a non-zero multiplier changes size and keeps its temperature. Any other is
    // cooled: a burning ball, or one above 50, goes straight to 0, while one at 30 drops to -20.
    if (const float swells = ball.Nature().tempScaleMultiplier; swells != 0)
        ball.SetScale(ball.Scale() + swells * FrostGrowth);
    else
        ball.SetTemperature(ball.burning || ball.Temperature() > ChillDegrees ? 0 : ball.Temperature() - ChillDegrees);
}

void Supply::Describe(Contract<Supply>& contract)
{
    contract.Member("supplyType", &Supply::supplyType)
        .Member("scoreBallFollow", &Supply::scoreBallFollow)
        .Member("explosionAudioClip", &Supply::explosionAudioClip);
}

}  // namespace Corvane::Tumbra2
