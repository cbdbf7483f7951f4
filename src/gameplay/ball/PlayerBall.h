#pragma once

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/scene/Behaviour.h"
#include "gameplay/ball/PlayerBallData.h"
#include "physics/Services.h"

namespace Corvane::Engine {
class LightSource;
class MeshRenderer;
class ParticleSystem;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

class PhysicsObject;

/// One source of heat or cold in one step.
struct TemperatureItem {
    float temp = 0;
    float weight = 1;
};

/// The ball in play: its five status values, what its surroundings do to them, and what they do to its body.
/// While it is being carried nothing hurts, wets, heats or resizes it.
class PlayerBall final : public Behaviour, public BallStatus {
public:
    bool activated = false;
    bool destroyed = false;
    bool isCustomBall = false;
    std::string ballType;
    BallType builtInBallType{};
    PhysicsObject* physicsObject = nullptr;  ///< Of the item on the same object.
    std::shared_ptr<const UniversalPlayerBallData> data;

    std::vector<TemperatureItem> targetTemp;  ///< Gathered during a step.
    bool burning = false;
    float burningProgress = 0;  ///< How charred it is, 0..1.
    bool froze = false;
    bool emptyPower = false;
    bool isBlown = false;  ///< By a fan, in the last step.

    float Durability() const { return _durability; }             ///< 0..100; at 0 the ball breaks.
    float Temperature() const override { return _temperature; }  ///< Degrees Celsius.
    float Wetness() const { return _wetness; }                   ///< 0..100.
    float Power() const override { return _power; }              ///< 0..100.
    float Scale() const { return _scale; }                       ///< 0.2..2.5.
    const InteractiveParameters& Nature() const { return Require(data).interactiveParameters; }

    /// Through the ball's defence.
    void GetDamage(float value) override;
    /// Past its defence.
    void AddDurability(float value);
    void ForceSetDurability(float value);
    void AddWetness(float value) override;
    void SetWetness(float value);
    void SetTemperature(float value) override;
    void ResetTemperature();
    void AddTargetTemperature(float temp, float weight) override { targetTemp.push_back({temp, weight}); }
    void MarkBlown() override { isBlown = true; }
    void SetPower(float value) override;
    void AddPower(float value) { SetPower(_power + value); }
    void SetScale(float value);
    void RecoverAll();
    /// Forgets what the ball went through as another kind. Durability and power stay.
    void ResetForNewKind();

    void OnPhysicsUpdate();
    void SetPlayerActive();
    /// Tells the level and the rolling sounds what kind of ball this is now.
    void AnnounceKind();
    void SetOnlyShadowVisible(bool enable);
    void HideMesh();
    void SpawnJumpBoxEffect();
    void UpdateUIStatus() const;

    Entity Body() const;
    /// False from the moment it is destroyed, though its object lasts to the end of the frame.
    bool HasBody() const;

    /// A component of the ball's body, to write.
    template <class Component>
    Component& Edit() const
    {
        return DefaultWorld::Entities().Edit<Component>(Body());
    }

private:
    void OnCreate() override;
    void Update() override;

    // The step, in PlayerBallSurroundings.cpp.
    void DryOrSoak();
    float TakeTargetTemperature();
    void ApproachTemperature(float target);
    void CheckBurning();
    void SwellOrShrink(float target);
    void SufferFromState();
    void UpdateWetMass();
    void FreezeOrThaw();
    void ShowState();

    void SetDurability(float value);
    void LoseSteadily(float amount);
    void FlashAtLeast(float red) const;
    void SetTransformScale(float value);
    void RebuildFloater(float scale);
    void SetFrictionToIce();
    void SetFrictionBack();
    void SetSurface(PhysicsMaterialType material);
    void SetBurning(bool isBurning, bool force);
    void AlignJumpBoxEffect() const;
    bool IsCurrent() const;
    float Mass() const;

    float _durability = 0;
    float _temperature = 0;
    float _wetness = 0;
    float _power = 0;
    float _scale = 0;
    float _lastRebuildFloaterScale = 1;

    Ref<MeshRenderer> _renderer;
    Ref<ParticleSystem> _fire;
    Ref<ParticleSystem> _jumpBoxEffect;
    Ref<LightSource> _heatLight;
};

}  // namespace Corvane::Tumbra2
