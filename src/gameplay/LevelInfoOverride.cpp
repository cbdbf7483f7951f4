/*
 * Holds a level's authored settings and passes them on to the renderer. Describe ties the fields
 * to the stored data, and the setters then write them to shader globals, the current Environment
 * and the pillar fade. The static setters take their values as arguments, so a caller can also
 * apply values that are in no field.
 */
#include "gameplay/LevelInfoOverride.h"

#include "engine/render/objects/Environment.h"
#include "gameplay/scenery/PillarFadeIn.h"

namespace Corvane::Tumbra2 {

void ImportedLandscaping::Describe(Contract<ImportedLandscaping>& contract)
{
    contract.Member("name", &ImportedLandscaping::name).Member("transArray", &ImportedLandscaping::transArray);
}

void LevelInfoOverride::OnCreate()
{
    Singleton::OnCreate();
    // The base call has to come first. A duplicate that is not the instance must not take over as
    // the source of gravity.
    if (IsInstance())
        Service<LevelGravity>::Provide(this);
}

void LevelInfoOverride::SetEnvironment() const
{
    Environment::Current() = {skyBoxMat, {skyTopColor, skyCenterColor, skyBottomColor}};
    // A level may have no pillar manager, and then the range is simply not applied.
    if (const Ref<PillarFadeInManager> pillars = PillarFadeInManager::Instance())
        pillars->SetFadeInRange(pillarFadeRange);
    // Wetness goes in y and overlay in z: 0.5 and 0.2 are sent as {0, 0.5, 0.2, 0}. The call
    // writes the whole vector, so x and w become 0 as well.
    ShaderGlobals().SetVector("TVE_AtmoParams", {0, wetness, overlay, 0});
}

void LevelInfoOverride::SetOverlayScale(float scale)
{
    ShaderGlobals().SetFloat("_GlobalOverlayNoiseScale", scale);
}

void LevelInfoOverride::SetOverlayColor(Color color, float smoothness)
{
    ShaderGlobals().SetColor("TVE_OverlayColor", color);
    ShaderGlobals().SetFloat("TVE_OverlaySmoothness", smoothness);
}

void LevelInfoOverride::SetRainy(float amount)
{
    ShaderGlobals().SetFloat("_Rainy", amount);
}

// No fields stand behind these three values, so there is no overload without arguments as the
// other setters have.
void LevelInfoOverride::SetDistanceFade(float multiply, float edgeMin, float edgeMax)
{
    ShaderGlobals().SetFloat("_DistanceMultiply", multiply);
    ShaderGlobals().SetFloat("_DistanceEdgeMin", edgeMin);
    ShaderGlobals().SetFloat("_DistanceEdgeMax", edgeMax);
}

void LevelInfoOverride::OffsetLandscaping(Vector3 offset)
{
    // Offsets add up: calling twice with {0, 1, 0} raises each piece by 2. Rotation and scale
    // stay. Float3 has no arithmetic of its own, hence the detour through Vector3.
    for (ImportedLandscaping& landscaping : importedLandscapings)
        for (Trans& trans : landscaping.transArray)
            trans.pos = Vector3(trans.pos) + offset;
    Log::Info("Offset Landscaping Success!");
}

void LevelInfoOverride::Describe(Contract<LevelInfoOverride>& contract)
{
    using Info = LevelInfoOverride;
    contract.Member("initialBallType", &Info::initialBallType)
        .Member("gravity", &Info::gravity)
        .Member("temperature", &Info::temperature)
        .Member("rainy", &Info::rainy)
        .Member("bgmClip", &Info::bgmClip)
        .Member("sfxClip", &Info::sfxClip)
        .Member("bgmVolume", &Info::bgmVolume)
        .Member("sfxVolume", &Info::sfxVolume)
        .Member("wetness", &Info::wetness)
        .Member("overlay", &Info::overlay)
        .Member("globalOverlayScale", &Info::globalOverlayScale)
        .Member("overlayColor", &Info::overlayColor)
        .Member("overlaySmoothness", &Info::overlaySmoothness)
        .Member("skyTopColor", &Info::skyTopColor)
        .Member("skyCenterColor", &Info::skyCenterColor)
        .Member("skyBottomColor", &Info::skyBottomColor)
        .Member("skyBoxMat", &Info::skyBoxMat)
        .Member("disableLights", &Info::disableLights)
        .Member("pillarFadeRange", &Info::pillarFadeRange)
        .Member("importedLandscapings", &Info::importedLandscapings)
        .Member("importedLandscapingPrefabs", &Info::importedLandscapingPrefabs);
}

}  // namespace Corvane::Tumbra2
