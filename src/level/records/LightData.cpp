/*
 * Describes the light records and their enums for reading and writing, and finds the record that
 * counts for a light. The kinds of light share the members of LightBase through their contracts
 * and add only what is their own. LightData describes all the kinds side by side, with lightType
 * as the selector that Chosen uses as an index. The order of LightType, of its names and of the
 * table in Chosen must therefore stay the same.
 */
#include "level/records/LightData.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<LightType>& contract)
{
    // Names are matched to enumerators by position alone, so RectArea has to stay third here, as
    // it is in LightType.
    contract.Name("LightType").Values({"Point", "Spot", "RectArea", "CircleArea"});
}

void Describe(EnumContract<ShadowQuality>& contract)
{
    // The names follow the enumerators from Off at 0 to High at 3. Swapping two would make stored
    // names read back as the wrong quality.
    contract.Name("ShadowQuality").Values({"Off", "Low", "Medium", "High"});
}

void Describe(EnumContract<VolumetricLightBlendMode>& contract)
{
    // The same positional rule holds here: PreMultiply is 2 in the enum and the third name in the
    // list.
    contract.Name("VolumetricLightBlendMode").Values({"Additive", "Blend", "PreMultiply", "Subtractive"});
}

void LightBase::Describe(Contract<LightBase>& contract)
{
    // Members listed here reach the four kinds through their Base<LightBase>() call, so a setting
    // common to all lights is added once, in this place.
    contract.Name("LightBase")
        .Base<SceneObjectComponent>()
        .Member("temperature", &LightBase::temperature, Key{"Temperature"})
        .Member("filter", &LightBase::filter, Key{"Filter"})
        .Member("intensity", &LightBase::intensity, Key{"Intensity"})
        .Member("range", &LightBase::range, Key{"Range"})
        .Member("shadowQuality", &LightBase::shadowQuality, Key{"ShadowQuality"})
        .Member("shadowNearClip", &LightBase::shadowNearClip, Key{"ShadowNearClip"});
}

void PointLight::Describe(Contract<PointLight>& contract)
{
    // A point light adds no members, but it still needs a contract of its own: its Whole() makes a
    // view of a PointLight, not of a LightBase.
    contract.Name("PointLight").Base<LightBase>();
}

void SpotLight::Describe(Contract<SpotLight>& contract)
{
    // Both angles belong to this contract, not to LightBase, so they are part of a light's value
    // only when it is viewed as a SpotLight.
    contract.Name("SpotLight")
        .Base<LightBase>()
        .Member("innerAngle", &SpotLight::innerAngle, Key{"InnerAngle"})
        .Member("outerAngle", &SpotLight::outerAngle, Key{"OuterAngle"});
}

void RectAreaLight::Describe(Contract<RectAreaLight>& contract)
{
    contract.Name("RectAreaLight").Base<LightBase>().Member("size", &RectAreaLight::size, Key{"Size"});
}

void CircleAreaLight::Describe(Contract<CircleAreaLight>& contract)
{
    contract.Name("CircleAreaLight").Base<LightBase>().Member("radius", &CircleAreaLight::radius, Key{"Radius"});
}

void VolumetricLight::Describe(Contract<VolumetricLight>& contract)
{
    // The volumetric settings derive from SceneObjectComponent and not from LightBase, so they
    // have their own shadowQuality, independent of the one in the chosen light. The key can differ
    // from the field name: projectorTextureShortPath goes with ProjectorTexture.
    contract.Name("VolumetricLight")
        .Base<SceneObjectComponent>()
        .Member("onlyVolumetric", &VolumetricLight::onlyVolumetric, Key{"OnlyVolumetric"})
        .Member("autoOptimize", &VolumetricLight::autoOptimize, Key{"AutoOptimize"})
        .Member("blendMode", &VolumetricLight::blendMode, Key{"BlendMode"})
        .Member("quality", &VolumetricLight::quality, Key{"Quality"})
        .Member("stepSize", &VolumetricLight::stepSize, Key{"StepSize"})
        .Member("maxStep", &VolumetricLight::maxStep, Key{"MaxStep"})
        .Member("jitter", &VolumetricLight::jitter, Key{"Jitter"})
        .Member("dither", &VolumetricLight::dither, Key{"Dither"})
        .Member("noiseStrength", &VolumetricLight::noiseStrength, Key{"NoiseStrength"})
        .Member("noiseScale", &VolumetricLight::noiseScale, Key{"NoiseScale"})
        .Member("noiseMultiplier", &VolumetricLight::noiseMultiplier, Key{"NoiseMultiplier"})
        .Member("wind", &VolumetricLight::wind, Key{"Wind"})
        .Member("density", &VolumetricLight::density, Key{"Density"})
        .Member("tint", &VolumetricLight::tint, Key{"Tint"})
        .Member("brightness", &VolumetricLight::brightness, Key{"Brightness"})
        .Member("constantFalloff", &VolumetricLight::constantFalloff, Key{"ConstantFalloff"})
        .Member("linearFalloff", &VolumetricLight::linearFalloff, Key{"LinearFalloff"})
        .Member("quadraticFalloff", &VolumetricLight::quadraticFalloff, Key{"QuadraticFalloff"})
        .Member("rangeFalloff", &VolumetricLight::rangeFalloff, Key{"RangeFalloff"})
        .Member("diffusionIntensity", &VolumetricLight::diffusionIntensity, Key{"DiffusionIntensity"})
        .Member("edgeFade", &VolumetricLight::edgeFade, Key{"EdgeFade"})
        .Member("frustumAngleCircleArea", &VolumetricLight::frustumAngleCircleArea, Key{"FrustumAngleCircleArea"})
        .Member("frustumAngleRectArea", &VolumetricLight::frustumAngleRectArea, Key{"FrustumAngleRectArea"})
        .Member("tipRadius", &VolumetricLight::tipRadius, Key{"TipRadius"})
        .Member("projectorTextureShortPath", &VolumetricLight::projectorTextureShortPath, Key{"ProjectorTexture"})
        .Member("projectorScale", &VolumetricLight::projectorScale, Key{"ProjectorScale"})
        .Member("projectorOffset", &VolumetricLight::projectorOffset, Key{"ProjectorOffset"})
        .Member("projectorScrollSpeed", &VolumetricLight::projectorScrollSpeed, Key{"ProjectorScrollSpeed"})
        .Member("shadowQuality", &VolumetricLight::shadowQuality, Key{"ShadowQuality"})
        .Member("shadowIntensity", &VolumetricLight::shadowIntensity)
        .Member("bakeOnLevelStart", &VolumetricLight::bakeOnLevelStart, Key{"BakeOnLevelStart"})
        .Member("nearClip", &VolumetricLight::nearClip, Key{"NearClip"})
        .Member("enableDust", &VolumetricLight::enableDust, Key{"EnableDust"})
        .Member("dustBrightness", &VolumetricLight::dustBrightness, Key{"DustBrightness"})
        .Member("dustSize", &VolumetricLight::dustSize, Key{"DustSize"})
        .Member("dustTurbulence", &VolumetricLight::dustTurbulence, Key{"DustTurbulence"})
        .Member("dustFalloffDistance", &VolumetricLight::dustFalloffDistance, Key{"DustFalloffDistance"});
}

const LightBase& LightData::Chosen() const
{
    // The table is indexed by the number of the type: RectArea is 2 and gives the address of
    // rectAreaLight. It holds pointers because a LightBase copy would slice off members such as
    // size and lose the override of Whole(). The result refers to a field of this record, so it
    // lasts no longer than the record and shows later changes to that field.
    const LightBase* const byType[] = {&pointLight, &spotLight, &rectAreaLight, &circleAreaLight};
    return *At(byType, lightType, "lightType");
}

void LightData::Describe(Contract<LightData>& contract)
{
    // Each kind is described whatever lightType says, so the settings of the kinds not chosen are
    // part of the record too. Changing the type back finds them as they were.
    contract.Name("Light")
        .Base<ItemComponentData>()
        .Member("transformOffset", &LightData::transformOffset, Key{"TransformOffset"})
        .Member("lightType", &LightData::lightType, Key{"LightType"})
        .Member("pointLight", &LightData::pointLight, Key{"PointLight"})
        .Member("spotLight", &LightData::spotLight, Key{"SpotLight"})
        .Member("rectAreaLight", &LightData::rectAreaLight, Key{"RectAreaLight"})
        .Member("circleAreaLight", &LightData::circleAreaLight, Key{"CircleAreaLight"})
        .Member("enableVolumetricLight", &LightData::enableVolumetricLight, Key{"EnableVolumetricLight"})
        .Member("volumetricLight", &LightData::volumetricLight, Key{"VolumetricLight"});
}

}  // namespace Corvane::Tumbra2
