/*
 * Ties the sky and cloud settings to their contracts and gives the two cloud layers their starting
 * values. A Describe function chains one Member call per field, pairing the field's name and
 * pointer with a separately spelled Key, so renaming a field in C++ leaves its key alone. The sky
 * and cloud contracts nest: Sky holds the records of both kinds of sky, and Cloud holds the same
 * layer record twice. The SettingsCloud constructor works on top of the zeros that the header
 * gives a layer.
 */
#include "level/maps/settings/SettingsSky.h"

namespace Corvane::Tumbra2 {

// The contract goes by SkyBoxType although the C++ type is SkyType. The strings stand in the order
// of the enumerators, PhysicsSky as 0 and HDRISky as 1, so a new kind of sky needs its entry at
// the same place in both lists.
void Describe(EnumContract<SkyType>& contract)
{
    contract.Name("SkyBoxType").Values({"PhysicsSky", "HDRISky"});
}

// A key is not simply the field name with a capital. The texture fields lose their "ShortPath"
// ending, so groundColorTextureShortPath has the key GroundColorTexture, while horizonTint and
// horizonZenithShift keep a small first letter, unlike ZenithTint. Copy a key as it is written
// here and do not derive it from the field.
void SettingsPhysicsSky::Describe(Contract<SettingsPhysicsSky>& contract)
{
    contract.Name("PhysicsSky")
        .Base<SceneObjectComponent>()
        .Member("planetRotation", &SettingsPhysicsSky::planetRotation, Key{"PlanetRotation"})
        .Member("groundColorTextureShortPath", &SettingsPhysicsSky::groundColorTextureShortPath,
                Key{"GroundColorTexture"})
        .Member("groundTint", &SettingsPhysicsSky::groundTint, Key{"GroundTint"})
        .Member("groundEmissionTextureShortPath", &SettingsPhysicsSky::groundEmissionTextureShortPath,
                Key{"GroundEmissionTexture"})
        .Member("groundEmissionMultiplier", &SettingsPhysicsSky::groundEmissionMultiplier,
                Key{"GroundEmissionMultiplier"})
        .Member("spaceRotation", &SettingsPhysicsSky::spaceRotation, Key{"SpaceRotation"})
        .Member("spaceEmissionTextureShortPath", &SettingsPhysicsSky::spaceEmissionTextureShortPath,
                Key{"SpaceEmissionTexture"})
        .Member("spaceEmissionMultiplier", &SettingsPhysicsSky::spaceEmissionMultiplier, Key{"SpaceEmissionMultiplier"})
        .Member("airMaximumAltitude", &SettingsPhysicsSky::airMaximumAltitude, Key{"AirMaximumAltitude"})
        .Member("airDensityR", &SettingsPhysicsSky::airDensityR, Key{"AirDensityR"})
        .Member("airDensityG", &SettingsPhysicsSky::airDensityG, Key{"AirDensityG"})
        .Member("airDensityB", &SettingsPhysicsSky::airDensityB, Key{"AirDensityB"})
        .Member("airTint", &SettingsPhysicsSky::airTint, Key{"AirTint"})
        .Member("aerosolDensity", &SettingsPhysicsSky::aerosolDensity, Key{"AerosolDensity"})
        .Member("aerosolTint", &SettingsPhysicsSky::aerosolTint, Key{"AerosolTint"})
        .Member("aerosolAnisotropy", &SettingsPhysicsSky::aerosolAnisotropy, Key{"AerosolAnisotropy"})
        .Member("aerosolMaximumAltitude", &SettingsPhysicsSky::aerosolMaximumAltitude, Key{"AerosolMaximumAltitude"})
        .Member("ozoneDensityDimmer", &SettingsPhysicsSky::ozoneDensityDimmer, Key{"OzoneDensityDimmer"})
        .Member("ozoneMinimumAltitude", &SettingsPhysicsSky::ozoneMinimumAltitude, Key{"OzoneMinimumAltitude"})
        .Member("ozoneLayerWidth", &SettingsPhysicsSky::ozoneLayerWidth, Key{"OzoneLayerWidth"})
        .Member("colorSaturation", &SettingsPhysicsSky::colorSaturation, Key{"ColorSaturation"})
        .Member("alphaSaturation", &SettingsPhysicsSky::alphaSaturation, Key{"AlphaSaturation"})
        .Member("alphaMultiplier", &SettingsPhysicsSky::alphaMultiplier, Key{"AlphaMultiplier"})
        .Member("horizonTint", &SettingsPhysicsSky::horizonTint, Key{"horizonTint"})
        .Member("horizonZenithShift", &SettingsPhysicsSky::horizonZenithShift, Key{"horizonZenithShift"})
        .Member("zenithTint", &SettingsPhysicsSky::zenithTint, Key{"ZenithTint"});
}

// Here the picture fields lose only the word "Short": skyboxTextureShortPathUp has the key
// SkyboxTexturePathUp. The physics sky drops "ShortPath" as a whole, so the two patterns must not
// be mixed.
void SettingsHDRISky::Describe(Contract<SettingsHDRISky>& contract)
{
    contract.Name("HDRISky")
        .Base<SceneObjectComponent>()
        .Member("skyboxTextureShortPathUp", &SettingsHDRISky::skyboxTextureShortPathUp, Key{"SkyboxTexturePathUp"})
        .Member("skyboxTextureShortPathDown", &SettingsHDRISky::skyboxTextureShortPathDown,
                Key{"SkyboxTexturePathDown"})
        .Member("skyboxTextureShortPathLeft", &SettingsHDRISky::skyboxTextureShortPathLeft,
                Key{"SkyboxTexturePathLeft"})
        .Member("skyboxTextureShortPathRight", &SettingsHDRISky::skyboxTextureShortPathRight,
                Key{"SkyboxTexturePathRight"})
        .Member("skyboxTextureShortPathFront", &SettingsHDRISky::skyboxTextureShortPathFront,
                Key{"SkyboxTexturePathFront"})
        .Member("skyboxTextureShortPathBack", &SettingsHDRISky::skyboxTextureShortPathBack,
                Key{"SkyboxTexturePathBack"})
        .Member("rotation", &SettingsHDRISky::rotation, Key{"Rotation"})
        .Member("gammaOffset", &SettingsHDRISky::gammaOffset, Key{"GammaOffset"});
}

// Both sky records are described whatever skyType says, so the one that is not selected still has
// its own place under its own key. The base is SettingsComponent, whereas the two nested skies
// build on SceneObjectComponent.
void SettingsSky::Describe(Contract<SettingsSky>& contract)
{
    contract.Name("Sky")
        .Base<SettingsComponent>()
        .Member("skyType", &SettingsSky::skyType, Key{"SkyType"})
        .Member("physicsSky", &SettingsSky::physicsSky, Key{"PhysicsSky"})
        .Member("hdriSky", &SettingsSky::hdriSky, Key{"HDRISky"})
        .Member("exposureCompensation", &SettingsSky::exposureCompensation, Key{"ExposureCompensation"});
}

// One description serves both layers of SettingsCloud. The field keys are therefore the same for
// each, and only the outer keys CloudLayer1 and CloudLayer2 tell them apart; a field added here
// appears in both.
void SettingsCloudLayer::Describe(Contract<SettingsCloudLayer>& contract)
{
    contract.Name("CloudLayer")
        .Base<SceneObjectComponent>()
        .Member("enabled", &SettingsCloudLayer::enabled, Key{"Enabled"})
        .Member("cloudA", &SettingsCloudLayer::cloudA, Key{"CloudA"})
        .Member("cloudB", &SettingsCloudLayer::cloudB, Key{"CloudB"})
        .Member("cloudC", &SettingsCloudLayer::cloudC, Key{"CloudC"})
        .Member("cloudD", &SettingsCloudLayer::cloudD, Key{"CloudD"})
        .Member("altitude", &SettingsCloudLayer::altitude, Key{"Altitude"})
        .Member("rotation", &SettingsCloudLayer::rotation, Key{"Rotation"})
        .Member("tint", &SettingsCloudLayer::tint, Key{"Tint"})
        .Member("exposureCompensation", &SettingsCloudLayer::exposureCompensation, Key{"ExposureCompensation"})
        .Member("windOrientation", &SettingsCloudLayer::windOrientation, Key{"WindOrientation"})
        .Member("windSpeed", &SettingsCloudLayer::windSpeed, Key{"WindSpeed"})
        .Member("rayMarchingSteps", &SettingsCloudLayer::rayMarchingSteps, Key{"RayMarchingSteps"})
        .Member("rayMarchingDensity", &SettingsCloudLayer::rayMarchingDensity, Key{"RayMarchingDensity"})
        .Member("rayMarchingAmbient", &SettingsCloudLayer::rayMarchingAmbient, Key{"RayMarchingAmbient"});
}

void SettingsCloud::Describe(Contract<SettingsCloud>& contract)
{
    contract.Name("Cloud")
        .Base<SettingsComponent>()
        .Member("cloudLayer1", &SettingsCloud::cloudLayer1, Key{"CloudLayer1"})
        .Member("cloudLayer2", &SettingsCloud::cloudLayer2, Key{"CloudLayer2"});
}

// A layer by itself starts switched off and with zeros, so a default SettingsCloud gets its
// visible values from this body. A value set here applies until something later overwrites it, and
// a field left out keeps the header's default.
SettingsCloud::SettingsCloud()
{
    // The list holds pointers because a braced list of the layers themselves would hold copies,
    // and the changes would be lost.
    for (SettingsCloudLayer* layer : {&cloudLayer1, &cloudLayer2}) {
        layer->enabled = true;
        // The header gives tint no initializer of its own, unlike the number fields, so white has
        // to be set here for both layers.
        layer->tint = ColorRGBA::White;
        layer->rayMarchingAmbient = 1;
    }

    // Only cloudA is raised for the low layer; cloudB, cloudC, cloudD and the rotation remain 0
    // from the header.
    cloudLayer1.cloudA = 1;
    cloudLayer1.altitude = 2000;
    cloudLayer1.windSpeed = 300;
    cloudLayer1.rayMarchingSteps = 8;
    cloudLayer1.rayMarchingDensity = 0.7f;

    // The high layer uses cloudC at half strength in place of cloudA. It lies at twice the
    // altitude, 4000 against 2000, with a lower wind speed, 200 against 300, fewer steps, 6
    // against 8, and a lower density. It is also the only one with a rotation.
    cloudLayer2.cloudC = 0.5f;
    cloudLayer2.altitude = 4000;
    cloudLayer2.rotation = 45;
    cloudLayer2.windSpeed = 200;
    cloudLayer2.rayMarchingSteps = 6;
    cloudLayer2.rayMarchingDensity = 0.5f;
}

}  // namespace Corvane::Tumbra2
