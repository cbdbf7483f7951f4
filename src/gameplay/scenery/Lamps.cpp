/*
 * Controls lights in three ways. CullingLight fades a lamp out beyond its near band, LightFlicker
 * gives a near lamp random spells of on and off, and LightIntensityAutoFadeIn raises a light along
 * a curve when it is enabled or a life starts. The first two share lightIntensity, which
 * AddToGroup records from the light and which serves as full brightness afterwards.
 */
#include "gameplay/scenery/Lamps.h"

#include "engine/core/Random.h"
#include "gameplay/LevelInfoOverride.h"
#include "gameplay/LevelManager.h"

namespace Corvane::Tumbra2 {

constexpr float DimSeconds = 2;
constexpr float FaintestLight = 0.01f;
constexpr int GlassSlot = 3;
constexpr float FadeStepSeconds = 0.01f;

void CullingLight::AddToGroup()
{
    // A lamp switched off for the level is not registered, so the culling group does not report
    // changes to it.
    if (disabledWhenLevelDisableLights && LevelInfoOverride::Instance()->disableLights)
        return light->SetEnabled(false);
    lightIntensity = light->intensity;
    CullingGroupManager::Instance()->AddToGroup(*this, CullingGroupManager::CullingItemGroupType::Light);
}

void CullingLight::OnDistanceBendChanged()
{
    // An unfinished fade must stop first, or two of them would write the intensity at once.
    StopAllRoutines();
    const float target = distanceBend == 0 ? lightIntensity : 0;
    if (Object().IsActive())
        StartRoutine(CoFadeLightIntensity(target));
    else
        light->intensity = target;
    SwitchEnable();
}

void CullingLight::SwitchEnable() const
{
    // Band 1 is allowed so that a lamp fading out there stays lit until it is nearly dark; band 2
    // cuts it at once.
    light->SetEnabled(visible && distanceBend <= 1 && light->intensity > FaintestLight);
}

Task<> CullingLight::CoFadeLightIntensity(float targetIntensity)
{
    // Starting from the present intensity avoids a jump when an earlier fade was interrupted. From
    // 4 to 0, the lamp is at 2 after one second.
    const float start = light->intensity;
    for (float seconds = 0; seconds <= DimSeconds; co_await Wait::NextFrame()) {
        seconds += Time::DeltaTime();
        light->intensity = Lerp(start, targetIntensity, seconds / DimSeconds);
    }
    light->SetEnabled(targetIntensity > FaintestLight);
}

void CullingLight::Describe(Contract<CullingLight>& contract)
{
    contract.Base<CullingItem>()
        .Member("light", &CullingLight::light)
        .Member("disabledWhenLevelDisableLights", &CullingLight::disabledWhenLevelDisableLights);
}

void LightFlicker::Start()
{
    // Goes first, since it leads to AddToGroup, which records the lightIntensity that Control
    // needs.
    CullingLight::Start();
    StartRoutine(Control());
}

Task<> LightFlicker::Control()
{
    Random chance(std::hash<float>()(glm::dot(GetTransform().Position(), {1, Pi, Pi * Pi})));  // No two lamps in step.
    for (bool isOn = false;; isOn = !isOn) {
        const float root = chance.Range(0.1f, 1.5f);  // Squared, most spells are short.
        // Spells last from 0.01 to 2.25 seconds; a root of 0.8, the middle of the range, gives
        // 0.64.
        co_await Wait::Seconds(root * root);
        SetOnOff(isOn && visible && distanceBend == 0);
    }
}

void LightFlicker::SetOnOff(bool isOn) const
{
    light->intensity = isOn ? lightIntensity : 0;
    // The glass changes together with the light. The mesh needs at least four materials for this
    // slot to exist.
    At(meshRenderer->materials, GlassSlot) = isOn ? onMaterial : offMaterial;
}

void LightFlicker::Describe(Contract<LightFlicker>& contract)
{
    contract.Base<CullingLight>()
        .Member("onMaterial", &LightFlicker::onMaterial)
        .Member("offMaterial", &LightFlicker::offMaterial)
        .Member("meshRenderer", &LightFlicker::meshRenderer);
}

void LightIntensityAutoFadeIn::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) {
        // A disabled light is skipped, since OnEnable starts the fade once it is enabled.
        if (IsActiveAndEnabled())
            OnEnable();
    });
}

void LightIntensityAutoFadeIn::OnEnable()
{
    StopAllRoutines();
    StartRoutine(FadeIn());
}

Task<> LightIntensityAutoFadeIn::FadeIn()
{
    auto& light = Object().Get<LightSource>();
    for (float t = 0; t < 1; co_await Wait::Seconds(FadeStepSeconds)) {
        // With a duration of 2 each step adds 0.005, so the fade takes about 200 steps.
        t += FadeStepSeconds / duration;
        light.intensity = animationCurve.Evaluate(t) * _initialIntensity;
    }
    // Ends on the full brightness, whatever the curve gives at its last point.
    light.intensity = _initialIntensity;
}

void LightIntensityAutoFadeIn::Describe(Contract<LightIntensityAutoFadeIn>& contract)
{
    contract.Member("animationCurve", &LightIntensityAutoFadeIn::animationCurve)
        .Member("duration", &LightIntensityAutoFadeIn::duration);
}

}  // namespace Corvane::Tumbra2
