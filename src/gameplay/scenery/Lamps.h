#pragma once

#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "gameplay/scenery/CullingGroupManager.h"

namespace Corvane::Tumbra2 {

/// A light that dims as the camera leaves it, and is off when it is far or out of view.
class CullingLight : public CullingItem {
public:
    Ref<LightSource> light;
    bool disabledWhenLevelDisableLights = false;
    float lightIntensity = 0;  ///< Its full intensity, taken from the light.

    /// The light itself changes at its next change of band.
    void ForceSetLightIntensity(float intensity) { lightIntensity = intensity; }

    static void Describe(Contract<CullingLight>& contract);

private:
    void AddToGroup() override;
    void OnDistanceBendChanged() override;
    void OnVisibleChanged() override { SwitchEnable(); }
    void SwitchEnable() const;
    Task<> CoFadeLightIntensity(float targetIntensity);
};

/// A lamp that goes on and off at random. The fourth material of its model is the glass.
class LightFlicker final : public CullingLight {
public:
    std::shared_ptr<Material> onMaterial, offMaterial;
    Ref<MeshRenderer> meshRenderer;

    static void Describe(Contract<LightFlicker>& contract);

private:
    void Start() override;
    void OnDistanceBendChanged() override {}
    void OnVisibleChanged() override {}
    Task<> Control();
    void SetOnOff(bool isOn) const;
};

/// A light that comes up along a curve whenever it is enabled, and with each life.
class LightIntensityAutoFadeIn final : public Behaviour {
public:
    Curve animationCurve = Curve::Linear(0, 0, 1, 1);
    float duration = 1;

    static void Describe(Contract<LightIntensityAutoFadeIn>& contract);

private:
    void OnCreate() override { _initialIntensity = Object().Get<LightSource>().intensity; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Task<> FadeIn();

    float _initialIntensity = 0;
};

}  // namespace Corvane::Tumbra2
