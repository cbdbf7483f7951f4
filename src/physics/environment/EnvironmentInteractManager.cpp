/*
 * Gathers reports about the ball, water and collisions, and spends them at two moments.
 * `OnPhysicsUpdate` applies queued hits and soakings to the current ball, while `Update` turns
 * queued splashes and impacts into sounds and ripples. The wading and rolling loops have no queue:
 * reports set a loudness value, which `Update` applies to the audio source and then fades, so a
 * loop dies away once its reports stop. Being blown and using power skip the lists and reach the
 * ball at once.
 */
#include "physics/environment/EnvironmentInteractManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/LifeEvents.h"
#include "framework/utility/StepLerp.h"
#include "physics/Services.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr float PowerPerSteeringStep = 0.04f;
constexpr float DeadlyDamage = 10'000;
constexpr float HottestInWater = 150;  ///< Degrees Celsius.
constexpr float WaterTemperature = 0;
constexpr float WaterTemperatureWeight = 5;

constexpr float HeardWithin = 20;  ///< Metres.
constexpr float FaintestLoop = 0.01f;
constexpr float RollingSwell = 25;  ///< Times that of wading.
constexpr float RollingGain = 1.2f;
constexpr float RipplesPerSecond = 2;
constexpr float RipplesPerMetre = 45;
constexpr Vector3 RippleLift{0, 0.02f, 0};  ///< Keeps them clear of the surface.

BallStatus* CurrentBall()
{
    return Service<BallKeeper>::Get().CurrentBall();
}

/// Whether a sound there is near enough to the camera's target to be played.
bool CheckDistance(Vector3 position)
{
    return glm::distance(position, Service<CameraRig>::Get().TargetPosition()) < HeardWithin;
}

// Height is left out, so a straight fall adds nothing to the wading and rolling loops: (3, 10, 4)
// gives 5.
float LevelSpeed(Vector3 velocity)
{
    return glm::length(Vector2(velocity.x, velocity.z));
}

// The temperature is capped before the water's own target is added: 400 degrees becomes 150, while
// 100 stays. Killing water deals its ordinary damage first and `DeadlyDamage` on top.
void Soak(BallStatus& ball, const OnPlayerReceiveWetnessBuffer& water)
{
    ball.AddWetness(water.wetnessChange);
    if (ball.Temperature() > HottestInWater)
        ball.SetTemperature(HottestInWater);
    ball.AddTargetTemperature(WaterTemperature, WaterTemperatureWeight);
    if (water.damage != 0)
        ball.GetDamage(water.damage);
    if (water.kill)
        ball.GetDamage(DeadlyDamage);
}

}  // namespace

void EnvironmentInteractManager::Describe(Contract<EnvironmentInteractManager>& contract)
{
    using Self = EnvironmentInteractManager;
    contract.Member("addSpeedMultiplier", &Self::addSpeedMultiplier)
        .Member("downSpeedMultiplier", &Self::downSpeedMultiplier)
        .Member("enterWaterClips", &Self::enterWaterClips)
        .Member("stayWaterAudioSource", &Self::stayWaterAudioSource)
        .Member("waterRippleEmitter", &Self::waterRippleEmitter)
        .Member("AudioSourceWooden", &Self::AudioSourceWooden)
        .Member("AudioSourceStone", &Self::AudioSourceStone)
        .Member("AudioSourceSteel", &Self::AudioSourceSteel);
    // The shared template fits because the nine collections here bear the same names as the clips
    // in `CollideAudioCollection`. Renaming one breaks it, and `MemberForMaterial` too.
    DescribeMaterialMembers(contract);
}

void EnvironmentInteractManager::Start()
{
    waterEmitterEnabled = false;
    // Applied here as well as in `Update`, so that the emitter's own rates are already zero before
    // the first frame.
    SetWaterRippleEmissionMultiplier();
    Service<LifeEvents>::Get().onLifeStart.Add(this, [this](bool) { waterEmitterEnabled = false; }, "OnLifeStart");
}

void EnvironmentInteractManager::OnPlayerReceiveCollideDamage(BallType ballType, float damage)
{
    _onPlayerCollideDamageBuffers.push_back({ballType, damage});
}

void EnvironmentInteractManager::OnPlayerReceiveWetness(BallType ballType, float wetnessChange, bool kill, float damage)
{
    _onPlayerReceiveWetnessBuffers.push_back({ballType, wetnessChange, kill, damage});
}

void EnvironmentInteractManager::OnPlayerIsBlown()
{
    if (BallStatus* ball = CurrentBall())
        ball->MarkBlown();
}

void EnvironmentInteractManager::OnPlayerUsePower(float value)
{
    // A `value` of 1 costs 0.04 of power.
    if (BallStatus* ball = CurrentBall())
        ball->SetPower(ball->Power() - PowerPerSteeringStep * value);
}

void EnvironmentInteractManager::OnPhysicsUpdate()
{
    // The reports are taken out first, so that none is left over for the next ball.
    const auto hits = std::exchange(_onPlayerCollideDamageBuffers, {});
    const auto soakings = std::exchange(_onPlayerReceiveWetnessBuffers, {});
    onPlayerRollCollideBuffers.clear();

    // The ball is looked up afresh for each report, so if one of them leaves no current ball, the
    // rest are dropped.
    for (const OnPlayerCollideDamageBuffer& hit : hits)
        if (BallStatus* ball = CurrentBall())
            ball->GetDamage(hit.damage);
    for (const OnPlayerReceiveWetnessBuffer& water : soakings)
        if (BallStatus* ball = CurrentBall())
            Soak(*ball, water);
}

void EnvironmentInteractManager::OnObjectEnterWater(Vector3 position, Vector3 objectVelocity, float size)
{
    // Sinking and surfacing sound alike, since only the size of the vertical speed counts: 2
    // metres per second gives a volume of 0.16, and 5 or more the full 0.4. The ripple's scale is
    // the same on all axes, from 0.3 to 3.
    _onObjectEnterWaterBuffers.push_back({.pos = position,
                                          .scl = Vector3(Clamp(size, 0.3f, 3)),
                                          .volume = Clamp(std::abs(objectVelocity.y) * 0.08f, 0, 0.4f)});
}

void EnvironmentInteractManager::OnPlayerEnterWater(Vector3 surfacePoint)
{
    waterEmitterEnabled = true;
    waterRippleEmitter->Stop();  // Or it would draw a wake all the way from where it last was.
    waterRippleEmitter->GetTransform().SetPosition(surfacePoint + RippleLift);
    waterRippleEmitter->Play();
}

void EnvironmentInteractManager::OnPlayerStayWater(Vector3 surfacePoint, Vector3 playerVelocity)
{
    waterRippleEmitter->GetTransform().SetPosition(surfacePoint + RippleLift);
    // Grows with each call: at 5 metres per second and the default multiplier, one call adds 0.05.
    _waterStayAudioVolume = Clamp01(_waterStayAudioVolume + LevelSpeed(playerVelocity) * addSpeedMultiplier);
}

void EnvironmentInteractManager::OnObjectCollide(PhysicsMaterialType materialType,
                                                 PhysicsMaterialType otherMaterialType, Vector3 position,
                                                 float hitImpulse)
{
    // Far hits are turned away on arrival, so the queue holds only what was within hearing when it
    // happened. A hit at exactly 20 metres is already too far.
    if (CheckDistance(position))
        _onObjectCollideBuffers.push_back({materialType, otherMaterialType, position, hitImpulse});
}

void EnvironmentInteractManager::OnPlayerRollAudio(PhysicsMaterialType otherMaterialType, Vector3 playerVelocity)
{
    const float speed = LevelSpeed(playerVelocity);
    // The pitch is 0.9 at rest, 1.0 at 5 metres per second, and 1.1 from 10 upward.
    _rollAudioPitch = 0.9f + Clamp(speed * 0.02f, 0, 0.2f);
    currentPlayerRollMaterial = otherMaterialType;
    // Only the rumble of wood builds up from step to step.
    currentPlayerRollValue = Clamp01(_rollWoodenValue + speed * addSpeedMultiplier * RollingSwell);
    // On wood at 2 metres per second, a value of 0.2 rises by 2 * 0.01 * 25 to 0.7 with the
    // default multiplier.
    SetPlayerRollAudioRecord(otherMaterialType, currentPlayerRollValue);
}

void EnvironmentInteractManager::SetPlayerRollAudioRecord(PhysicsMaterialType otherMaterialType, float value)
{
    using Type = PhysicsMaterialType;
    // Three materials have a loop. The others between `Wooden` and `Sponge` pass without effect,
    // and a value outside that range throws. The check needs those two to stay the first and last
    // of the enum.
    if (otherMaterialType == Type::Wooden)
        _rollWoodenValue = value;
    else if (otherMaterialType == Type::Stone)
        _rollStoneValue = value;
    else if (otherMaterialType == Type::Steel)
        _rollSteelValue = value;
    else if (otherMaterialType < Type::Wooden || otherMaterialType > Type::Sponge)
        throw OutOfRangeError("otherMaterialType", otherMaterialType);
}

void EnvironmentInteractManager::SetPlayerTrackRecord(std::vector<OnPlayerRollCollideBuffer> trackBuffer)
{
    onPlayerRollCollideBuffers = std::move(trackBuffer);
}

void EnvironmentInteractManager::SetRollAudioClip(std::shared_ptr<AudioClip> rollOnWood,
                                                  std::shared_ptr<AudioClip> rollOnStone,
                                                  std::shared_ptr<AudioClip> rollOnSteel)
{
    AudioSourceWooden->clip = std::move(rollOnWood);
    AudioSourceStone->clip = std::move(rollOnStone);
    AudioSourceSteel->clip = std::move(rollOnSteel);
}

void EnvironmentInteractManager::HandleOnPlayerRollCollideBuffer(OnPlayerRollCollideBuffer& buffer)
{
    // Pointers, so that the buffer's own contacts are changed. The whole normal is reversed, not
    // just its height: (0.6, -0.8, 0) becomes (-0.6, 0.8, 0). A level normal stays as it is.
    for (CollisionEvent* contact : {&buffer.collisionPos1, &buffer.collisionPos2})
        if (contact->normal.y < 0)
            contact->normal = -contact->normal;
}

void EnvironmentInteractManager::ShowNormal(Vector3 pos, Vector3 normal, float hitImpulse)
{
    // The two lists grow together, so the same index in both means the same hit. A unit normal
    // with an impulse of 3 is kept with a length of 6.
    posList.push_back(pos);
    normalList.push_back(normal * hitImpulse * 2.0f);
    Log::Info("Collide! Force: {}", NumberText::General(hitImpulse));
}

void EnvironmentInteractManager::Update()
{
    UpdateWading();
    // The exchange empties the list before the loop runs, so each splash is shown once, and one
    // reported meanwhile waits for the next frame. The impacts below work the same way.
    for (const OnObjectEnterWaterBuffer& splash : std::exchange(_onObjectEnterWaterBuffers, {}))
        SpawnEnterWaterVfx(splash);
    for (const OnObjectCollideBuffer& hit : std::exchange(_onObjectCollideBuffers, {}))
        SpawnCollideSfx(hit.materialType, hit.otherMaterialType, hit.hitImpulse, hit.position);
    SetWaterRippleEmissionMultiplier();
    CheckAudioSource(*AudioSourceWooden, _rollWoodenValue);
    CheckAudioSource(*AudioSourceStone, _rollStoneValue);
    CheckAudioSource(*AudioSourceSteel, _rollSteelValue);
}

void EnvironmentInteractManager::SpawnEnterWaterVfx(const OnObjectEnterWaterBuffer& splash)
{
    PlayAt(At(enterWaterClips, _random.Range(0, static_cast<int>(enterWaterClips.size()))), splash.volume, splash.pos);
    Service<WaterEffects>::Get().SpawnWaterEnterRipple({splash.pos, splash.rot}, splash.scl);
}

void EnvironmentInteractManager::SpawnCollideSfx(PhysicsMaterialType materialTypeA, PhysicsMaterialType materialTypeB,
                                                 float volume, Vector3 position)
{
    // The first material picks the collection and the second the clip within it, so steel against
    // wood plays `Steel.Wooden`, not `Wooden.Steel`.
    const CollideAudioCollection& clips = MemberForMaterial(*this, materialTypeA, "materialTypeA");
    if (const std::shared_ptr<AudioClip>& clip = clips.GetAudioClip(materialTypeB))
        PlayAt(clip, volume, position);
}

void EnvironmentInteractManager::PlayAt(std::shared_ptr<AudioClip> clip, float volume, Vector3 position)
{
    Service<SoundEffects>::Get().PlaySFX({.clip = std::move(clip),
                                          .volume = volume,
                                          .pitch = _random.Range(0.8f, 1.2f),
                                          .is3DAudio = true,
                                          .maxDistance = HeardWithin,
                                          .pos = position});
}

void EnvironmentInteractManager::UpdateWading()
{
    stayWaterAudioSource->SetEnabled(_waterStayAudioVolume > FaintestLoop);
    stayWaterAudioSource->volume = _waterStayAudioVolume;
    // Faded only after use, so this frame plays the volume that the reports reached.
    Fade(_waterStayAudioVolume);
}

void EnvironmentInteractManager::CheckAudioSource(AudioSource& source, float& rollValue) const
{
    // `Play` is called only on a source that is not playing, so a running loop is not started
    // again each frame. A value of 0.5 plays at 0.6.
    if (rollValue > FaintestLoop) {
        if (!source.IsPlaying())
            source.Play();
        source.volume = rollValue * RollingGain;
        source.pitch = _rollAudioPitch;
    } else if (source.IsPlaying()) {
        source.Stop();
    }
    Fade(rollValue);
}

// Leaving the water only clears the flag. The rates follow at the next `Update`, and the emitter
// itself is not stopped, only given nothing more to emit.
void EnvironmentInteractManager::SetWaterRippleEmissionMultiplier()
{
    waterRippleEmitter->rate = {waterEmitterEnabled ? RipplesPerSecond : 0};
    waterRippleEmitter->rateOverDistance = waterEmitterEnabled ? RipplesPerMetre : 0;
}

void EnvironmentInteractManager::Fade(float& volume) const
{
    volume = StepLerp::Lerp(volume, 0, Time::FixedDeltaTime, downSpeedMultiplier);
}

}  // namespace Corvane::Tumbra2
