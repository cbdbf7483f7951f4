// What one step of play does to the ball. Amounts are per step of 0.01 s.
#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSettings.h"
#include "gameplay/Services.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/BallLimits.h"
#include "gameplay/ball/PlayerBall.h"
#include "level/components/PhysicsObject.h"
#include "physics/PhysicsRaycast.h"
#include "physics/builders/PhysicsEntityCreator.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

using namespace BallLimits;

// Scaled by warmth in DryOrSoak, so a ball at 100 degrees dries at twice this rate.
constexpr float Drying = 0.1f;
constexpr float DryingInWind = 0.2f;
constexpr float SoakingInFullRain = 0.165f;

// With surroundings of 20 and no other source, a burning ball heads for (20 * 1 + 500 * 2) / 3 =
// 340, which is well above GoesOutBelow, so its flames feed themselves.
constexpr TemperatureItem OwnFlames{500, 2};
constexpr float GoesOutBelow = 198;
constexpr float FragileBreaksAt = 199;
constexpr float FreezesBelow = -20;
// The gap of one degree to FreezesBelow keeps a ball near the limit from changing surface every
// step. At -19.5 it stays as it was.
constexpr float ThawsAbove = -19;
constexpr float GlowsAbove = 150;
constexpr float BrightestGlow = 100000;

// A burning ball chars fully in 200 steps, or 2 s. Healing takes 1000 steps, or 10 s.
constexpr float Charring = 0.005f;
constexpr float CharHealing = 0.001f;
constexpr float BurnDamage = 0.2f;
constexpr float BurnFlash = 0.0925f;
constexpr float LossPerWetness = 0.0005f;
constexpr float ShrinkingPerDegree = 0.0000025f;
constexpr float LossAtSizeLimit = 0.02f;

float RainOn(Vector3 position)
{
    const LevelSettings::Rain rain = LevelSettings::GetRain();
    // The ray is cast only when there is rain that roofs can stop. It runs from half a unit to 100
    // units above the position, so a higher roof gives no shelter.
    const bool isSheltered = rain.amount > 0 && rain.stopsAtRoofs &&
                             PhysicsRaycast::Raycast(position + Axis::Up * 0.5f, position + Axis::Up * 100.0f);
    return isSheltered ? 0 : std::max(rain.amount, 0.0f) * SoakingInFullRain;
}

/// The temperature one step later. The wider the gap, the faster it closes.
float GetFinalTemp(float targetTemp, float currentTemp)
{
    const float gap = std::abs(targetTemp - currentTemp);
    // The limits are exclusive: a gap of exactly 200 closes by 0.25. From 20 towards 340 the gap
    // is 320, so the first step leads to 20.5.
    const float step = gap > 200 ? 0.5f : gap > 100 ? 0.25f : gap > 50 ? 0.1f : gap > 20 ? 0.05f : 0.03f;
    return MoveTowards(currentTemp, targetTemp, step);
}

}  // namespace

void PlayerBall::OnPhysicsUpdate()
{
    // Outside play nothing is used up: heat sources and isBlown wait for the next step that is
    // played.
    if (!LevelManager::Instance()->IsPlaying())
        return;
    DryOrSoak();
    burningProgress = Clamp01(burningProgress + (burning ? Charring : -CharHealing));
    // Either way the target is taken exactly once, because taking it empties the list of sources.
    if (Nature().tempScaleMultiplier != 0)
        SwellOrShrink(TakeTargetTemperature());
    else
        ApproachTemperature(TakeTargetTemperature());
    SufferFromState();
    // HideDestroyCurrentBall sets this flag and destroys the body's entity, and the steps below
    // edit that body.
    if (destroyed)
        return;
    if (Nature().wetMassMultiplier != 0 && _wetness > 0.01f)
        UpdateWetMass();
    FreezeOrThaw();
    ShowState();
}

void PlayerBall::DryOrSoak()
{
    // Warmth is 1 up to 0 degrees and 5 from 400 degrees on. At 150 it is 2.5, so a ball loses
    // 0.25 a step, or 0.125 if it holds water.
    const float warmth = Clamp((_temperature + 100) / 100, 1, 5);
    const bool holdsWater = Nature().wetMassMultiplier != 0;
    AddWetness(-warmth * (holdsWater ? Drying / 2 : Drying));
    // Wind takes the place of rain for this step rather than adding to it. The flag is used up
    // here, so it has to be set again for each step of wind.
    AddWetness(std::exchange(isBlown, false) ? -DryingInWind : RainOn(GetTransform().Position()));
}

/// The weighted mean of this step's sources, which are used up.
float PlayerBall::TakeTargetTemperature()
{
    // The surroundings are added every time, so there is a weight to divide by even when nothing
    // else heats or cools the ball.
    targetTemp.push_back({LevelSettings::EnvironmentTemperature(), 1});
    if (burning)
        targetTemp.push_back(OwnFlames);
    float heat = 0;
    float weight = 0;
    for (const TemperatureItem& source : targetTemp) {
        // Each source is clamped before it is weighted, so an extreme temperature counts no more
        // than the limit does.
        heat += source.weight * Clamp(source.temp, Coldest, Hottest);
        weight += source.weight;
    }
    targetTemp.clear();
    return heat / weight;
}

void PlayerBall::ApproachTemperature(float target)
{
    SetTemperature(GetFinalTemp(target, _temperature));
    CheckBurning();
}

// Between GoesOutBelow and IgnitionTemperature the ball keeps the state it has: a burning one
// burns on, and one that is not burning does not catch fire.
void PlayerBall::CheckBurning()
{
    if (Nature().flammability <= 0 || _temperature < GoesOutBelow) {
        SetBurning(false, false);
    } else if (!burning && _temperature >= IgnitionTemperature) {
        SetBurning(true, false);
        // The jump to the temperature of the flames puts the ball far above GoesOutBelow, so it
        // does not go out again in the next steps.
        SetTemperature(OwnFlames.temp);
    }
}

/// Such a ball takes heat as size. Melting on at its smallest wears it away; freezing on at its largest mends it.
void PlayerBall::SwellOrShrink(float target)
{
    const float multiplier = Nature().tempScaleMultiplier;
    // A target of 100 with a multiplier of 1 takes 0.00025 off the scale each step. A target below
    // zero turns the sign, and the ball grows.
    const float shrinking = target * ShrinkingPerDegree * multiplier;
    // The heat has gone into size, so the temperature is held at 0, where the ball neither freezes
    // nor glows.
    _temperature = 0;
    SetScale(_scale - shrinking);
    // The scale has been changed already, so this asks whether one more such step would pass the
    // limit.
    if (_scale - shrinking < Smallest)
        LoseSteadily(multiplier * LossAtSizeLimit);
    else if (_scale - shrinking > Largest)
        AddDurability(multiplier * LossAtSizeLimit);
}

void PlayerBall::SufferFromState()
{
    // A negative value here marks a ball that heat shatters at once, whatever its durability.
    if (Nature().invincible < 0 && _temperature >= FragileBreaksAt)
        AddDurability(-LethalDamage);
    if (burning) {
        GetDamage(BurnDamage);
        FlashAtLeast(BurnFlash);
    }
    // Ice protects the ball: wetness does no harm while it is frozen. With wetDamage 1 and wetness
    // 100 the loss is 0.05 a step.
    if (Nature().wetDamage != 0 && _wetness > 1 && !froze)
        LoseSteadily(Nature().wetDamage * _wetness * LossPerWetness);
}

void PlayerBall::LoseSteadily(float amount)
{
    AddDurability(-amount);
    // Losses up to 0.015 add no flash. A loss of 0.05 gives (0.05 - 0.015) * 5 = 0.175.
    FlashAtLeast((amount - 0.015f) * 5);
}

void PlayerBall::FlashAtLeast(float red) const
{
    // The greater value wins, so a weak flash never dims a stronger one that is showing, and 0.5
    // is the ceiling.
    if (IsCurrent())
        Service<ScreenEdge>::Get().red = Clamp(std::max(Service<ScreenEdge>::Get().red, red), 0, 0.5f);
}

void PlayerBall::UpdateWetMass()
{
    // With a multiplier of 1 a soaked ball weighs twice its dry mass. The added 0.001 keeps the
    // mass above zero for the division below.
    const float mass = std::exp2(Nature().wetMassMultiplier * _wetness / Full) * Mass() + 0.001f;
    // Density follows the mass: 10 gives 1.4, halfway between the two ends.
    Edit<RigidbodyData>().density = Lerp(0.8f, 2.0f, mass / 20);
    if (!Edit<BodyMass>().IsKinematic())  // A carry has made it so, and it must stay so.
        Edit<BodyMass>().inverseMass = 1 / mass;
}

void PlayerBall::FreezeOrThaw()
{
    if (!froze && _temperature < FreezesBelow) {
        froze = true;
        SetFrictionToIce();
    } else if (froze && _temperature > ThawsAbove) {
        froze = false;
        SetFrictionBack();
    }
}

/// A frozen ball slides, and half its push turns into spin.
void PlayerBall::SetFrictionToIce()
{
    SetSurface(PhysicsMaterialType::Ice);
    auto& drive = Edit<InteractivePowerData>();
    // The order matters, because the spin gains the half that was taken away. A push of 10 and a
    // spin of 4 become 5 and 9.
    drive.moveForce /= 2;
    drive.torqueForce += drive.moveForce;
}

// The forces are worked out afresh from the ball's nature instead of reversing the halving, so
// freezing again and again cannot make them drift.
void PlayerBall::SetFrictionBack()
{
    SetSurface(data->physicsMaterialType);
    Edit<InteractivePowerData>().moveForce = Nature().moveForce / Mass();
    Edit<InteractivePowerData>().torqueForce = Nature().torqueForce / Mass();
}

void PlayerBall::SetSurface(PhysicsMaterialType material)
{
    // This is a copy, so the physics object keeps its own material. Friction is part of the
    // collider, which is why the whole collider is replaced.
    PhysicsObjectData surface = physicsObject->data;
    surface.physicsMaterialType = material;
    surface.customPhysicsMaterial = false;
    Edit<BodyCollider>() = PhysicsEntityCreator::CreateSphereCollider(surface, Vector3(1));
}

void PlayerBall::ShowState()
{
    // Custom balls skip the material values, but the heat light below serves both sorts.
    if (!isCustomBall) {
        for (const std::shared_ptr<Material>& material : _renderer->OwnMaterials()) {
            material->SetFloat("_CharredBlend", burningProgress);
            material->SetFloat("_Temperature", _temperature);
            material->SetFloat("_Wetness", _wetness / Full);
            material->SetFloat("_Power", _power / Full);
        }
    }
    _heatLight->SetEnabled(_temperature > GlowsAbove);
    // The light starts from nothing at 150 degrees and reaches its full strength at the ignition
    // temperature.
    _heatLight->intensity = InverseLerp(GlowsAbove, IgnitionTemperature, _temperature) * BrightestGlow;
}

}  // namespace Corvane::Tumbra2
