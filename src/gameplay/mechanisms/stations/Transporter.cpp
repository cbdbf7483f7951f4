/*
 * Moves a ball from one pad to the nearest other pad of the same colour. Each pad adds itself to
 * the static transporters list when created. A touch searches that list and, on a match, Send
 * pulls the ball up, places it above the target and lets go. On a completed trip
 * BallCarry::isSwitching is held until shortly after arrival, so pads and switchers ignore touches
 * meanwhile.
 */
#include "gameplay/mechanisms/stations/Transporter.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/effects/Feedback.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {

constexpr int PullTicks = 130;
constexpr float PullPerTick = 0.05f;  // Of the way that remains.
constexpr int ArrivalTicks = 20;      // The pad that it arrives on must not send it straight back.

void Transporter::OnCreate()
{
    TriggerExecutor::OnCreate();
    transporters.emplace_back(this);
}

Transporter* Transporter::FindNearestTransporter() const
{
    const auto distanceTo = [this](const Transporter& pad) {
        return glm::distance(pad.GetTransform().Position(), GetTransform().Position());
    };
    Transporter* nearest = nullptr;
    // Empty refs are skipped, and a tie keeps the earlier entry. The relation need not be mutual:
    // with pads at 0, 3 and 5 on a line, the one at 0 sends to 3, but the one at 3 sends to 5.
    for (const Ref<Transporter>& pad : transporters)
        if (pad && pad.Get() != this && pad->transporterColor == transporterColor)
            if (!nearest || distanceTo(*pad) < distanceTo(*nearest))
                nearest = pad.Get();
    return nearest;
}

void Transporter::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    if (BallCarry::isSwitching || !TriggerItemIsPlayer(event))
        return;
    if (Transporter* target = FindNearestTransporter())
        Send(target);
    else
        Log::Error("Cannot Find Target Transporter!");
}

Task<> Transporter::Send(Ref<Transporter> target)
{
    PlayTransporterEnterVfx(true, GetTransform().WorldPose(), GetTransform().WorldScale());

    BallCarry::isSwitching = true;
    BallCarry carry(*PlayerSpawner::Instance()->currentPlayerBall);
    const Vector3 top = GetTransform().WorldPose() * BallCarry::HoverAbovePad;
    for (int tick = 0; tick < PullTicks; ++tick) {
        // Each tick covers 5% of the gap that is left, so the ball slows as it nears the top.
        // After 130 ticks about 0.13% of the first gap remains.
        carry.MoveTo({Lerp(carry.TrackedPose().position, top, PullPerTick), carry.TrackedPose().rotation});
        co_await FrameTimer::StartTimerAsync(0);
        if (!carry.HasBall())
            co_return;
    }

    // Read after the pull, so a target that moved in the meantime is met where it now stands.
    const Pose arrival = target->GetTransform().WorldPose();
    carry.PlaceAt(arrival * BallCarry::HoverAbovePad);
    carry.Release();
    PlayTransporterEnterVfx(false, arrival, Vector3(1));
    co_await FrameTimer::StartTimerAsync(ArrivalTicks);
    BallCarry::isSwitching = false;
}

/// Entering: the start's effect and sound, else the arrival's.
void Transporter::PlayTransporterEnterVfx(bool enter, const Pose& pose, Vector3 lossyScale)
{
    const LevelManager& level = *LevelManager::Instance();
    VFXManager::Instance()->SpawnVFX(enter ? VFXType::TransportStart : VFXType::TransportEnd, pose.position,
                                     pose.rotation, lossyScale);
    Feedback::PlayFlat(enter ? level.transportStartAudioClip : level.transportEndAudioClip, 0.8f);
}

void Transporter::Describe(Contract<Transporter>& contract)
{
    contract.Member("transporterColor", &Transporter::transporterColor);
}

}  // namespace Corvane::Tumbra2
