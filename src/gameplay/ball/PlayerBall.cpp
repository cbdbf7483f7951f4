/*
 * Keeps the ball's status values in range and passes their changes on to its body, its flames and
 * the status display. Damage and repair meet in SetDurability, which has the spawner destroy the
 * ball at zero, and resizing ends in SetTransformScale, which keeps transform, mass and buoyancy
 * in agreement. Several setters do nothing while BallCarry::isSwitching is set; SetPower still
 * works then, and BallCarry::Release allows for that.
 */
#include "gameplay/ball/PlayerBall.h"

#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/utility/CallbackListExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/BallLimits.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "level/components/PhysicsObject.h"
#include "physics/Components.h"
#include "physics/environment/EnvironmentInteractManager.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

using namespace BallLimits;

constexpr float RoomTemperature = 20;
constexpr float DamageThatPiercesInvincibility = 1000;
constexpr float EmptyPower = 0.01f;
constexpr float SmallestScaleChange = 0.0001f;
constexpr float ScaleChangeForNewFloater = 0.1f;
constexpr float FlamesPerSecond = 40;

/// A hard blow reddens the edge of the screen.
void FlashForBlow(float loss)
{
    // A loss of 6 adds 0.15 and anything from 10 up adds 0.25. Losses up to 2, and gains, which
    // arrive as negative losses, add nothing.
    if (loss > 2)
        Service<ScreenEdge>::Get().red += Clamp(loss / 40, 0, 0.25f);
}

}  // namespace

void PlayerBall::OnCreate()
{
    const PlayerSpawner& spawner = *PlayerSpawner::Instance();
    _renderer = Object().Get<MeshRenderer>();
    _fire = Require(spawner.fireParticle).Instantiate(&Object()).Get<ParticleSystem>();
    _jumpBoxEffect = Require(spawner.jumpBoxEffect).Instantiate(&Object()).Get<ParticleSystem>();
    _heatLight = Require(spawner.fireLight).Instantiate(&Object()).Get<LightSource>();
    _heatLight->SetEnabled(false);
}

void PlayerBall::Update()
{
    if (_jumpBoxEffect->IsPlaying())
        AlignJumpBoxEffect();
}

void PlayerBall::GetDamage(float value)
{
    // Damage of 1000 or more gets through invincibility, but no amount gets through a carry.
    if (BallCarry::isSwitching || (value < DamageThatPiercesInvincibility && Nature().invincible > 0))
        return;
    // Defence counts with the cube of the scale: with defence 1 at scale 2 the divisor is 9, so 90
    // damage costs 10. The added 1 leaves damage whole when defence is 0.
    const float loss = value / (Nature().defence * _scale * _scale * _scale + 1);
    FlashForBlow(loss);
    SetDurability(_durability - loss);
}

void PlayerBall::AddDurability(float value)
{
    if (BallCarry::isSwitching)
        return;
    FlashForBlow(-value);
    SetDurability(_durability + value);
}

void PlayerBall::ForceSetDurability(float value)
{
    if (!BallCarry::isSwitching)
        SetDurability(value);
}

void PlayerBall::SetDurability(float value)
{
    _durability = Clamp(value, 0, Full);
    UpdateUIStatus();
    if (_durability <= 0)
        PlayerSpawner::Instance()->HideDestroyCurrentBall();
}

void PlayerBall::AddWetness(float value)
{
    // A frozen ball takes up no water and loses none this way; SetWetness itself does not check.
    if (!froze)
        SetWetness(_wetness + value);
}

void PlayerBall::SetWetness(float value)
{
    if (BallCarry::isSwitching)
        return;
    _wetness = Clamp(value, 0, Full);
    UpdateUIStatus();
}

void PlayerBall::SetTemperature(float value)
{
    if (BallCarry::isSwitching)
        return;
    _temperature = Clamp(value, Coldest, Hottest);
    UpdateUIStatus();
}

void PlayerBall::ResetTemperature()
{
    SetTemperature(RoomTemperature);
}

void PlayerBall::SetPower(float value)
{
    _power = Clamp(value, 0, Full);
    // The exchange stores the new state and yields the old one, so the body's component is written
    // only when power crosses 0.01.
    if (const bool isEmpty = _power < EmptyPower; isEmpty != std::exchange(emptyPower, isEmpty))
        Edit<InteractivePowerData>().emptyPower = isEmpty;
    UpdateUIStatus();
}

void PlayerBall::SetScale(float value)
{
    const float scale = Clamp(value, Smallest, Largest);
    if (std::abs(scale - _scale) > SmallestScaleChange)
        SetTransformScale(scale);
}

void PlayerBall::SetTransformScale(float value)
{
    if (BallCarry::isSwitching)
        return;
    _scale = value;
    GetTransform().SetLocalScale(Vector3(value));
    Edit<LocalTransform>().scale = value;
    // Mass grows with the square of the scale: a mass of 2 at scale 2 weighs 8, an inverse of
    // 0.125.
    Edit<BodyMass>().inverseMass = 1 / (Mass() * value * value);
    // Measured from the last rebuild, not the last resize, so slow growth adds up: starting at 1,
    // a scale of 1.05 keeps the voxels and 1.15 replaces them.
    if (std::abs(value - _lastRebuildFloaterScale) > ScaleChangeForNewFloater)
        RebuildFloater(value);
}

void PlayerBall::RebuildFloater(float scale)
{
    Edit<RigidbodyData>().buoyancyVoxels = physicsObject->GetVoxels();
    Log::Info("Rebuild Voxel");
    _lastRebuildFloaterScale = scale;
}

void PlayerBall::RecoverAll()
{
    _durability = Full;
    _power = Full;
    _wetness = 0;
    ResetTemperature();
    SetBurning(false, false);
    burningProgress = 0;
    SetScale(1);
    // Comes after SetScale, whose inverse mass leaves wetness out.
    if (Nature().wetMassMultiplier != 0)
        UpdateWetMass();
    UpdateUIStatus();
}

void PlayerBall::ResetForNewKind()
{
    froze = false;
    SetWetness(0);
    SetScale(1);
    ResetTemperature();
    SetBurning(false, true);
    burningProgress = 0;
}

void PlayerBall::SetBurning(bool isBurning, bool force)
{
    // The exchange must stay left of the force test; the other way round, a forced call would skip
    // it and leave the flag stale.
    if (isBurning != std::exchange(burning, isBurning) || force)
        _fire->rate = {burning ? FlamesPerSecond : 0};
}

void PlayerBall::SetPlayerActive()
{
    // Set before the announcement, so that status updates made by listeners already pass
    // IsCurrent.
    PlayerSpawner::Instance()->currentPlayerBall = this;
    activated = true;
    AnnounceKind();
    Edit<PlayerTag>().activated = true;
}

void PlayerBall::AnnounceKind()
{
    CallbackListExtensions::RaiseGuarded(LevelManager::Instance()->onChangeBallType, *this);
    EnvironmentInteractManager::Instance()->SetRollAudioClip(data->rollOnWood, data->rollOnStone, data->rollOnSteel);
}

void PlayerBall::SetOnlyShadowVisible(bool enable)
{
    _renderer->shadows = enable ? ShadowCasting::ShadowsOnly : ShadowCasting::On;
}

void PlayerBall::HideMesh()
{
    _renderer->SetEnabled(false);
}

void PlayerBall::SpawnJumpBoxEffect()
{
    AlignJumpBoxEffect();
    _jumpBoxEffect->Stop();
    _jumpBoxEffect->Play();
}

void PlayerBall::AlignJumpBoxEffect() const
{
    _jumpBoxEffect->orientation = ToEuler(GetTransform().Rotation());
}

void PlayerBall::UpdateUIStatus() const
{
    if (IsCurrent())
        Service<StatusDisplay>::Get().RequestStatusUpdate();
}

Entity PlayerBall::Body() const
{
    return Require(physicsObject).entity;
}

bool PlayerBall::HasBody() const
{
    // Edit needs a living body, so check this first wherever the ball may have been destroyed.
    return !Require(physicsObject).destroyed && DefaultWorld::Entities().Exists(Body());
}

bool PlayerBall::IsCurrent() const
{
    return PlayerSpawner::Instance()->currentPlayerBall.Get() == this;
}

float PlayerBall::Mass() const
{
    return Require(data).rigidBodyParameters.mass;
}

}  // namespace Corvane::Tumbra2
