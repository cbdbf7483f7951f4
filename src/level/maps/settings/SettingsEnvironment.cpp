/*
 * Gives the weather, sun and lens records their names and keys, and migrates the sun's record when
 * an older editor wrote it. The contracts say which members belong to a record and under which key
 * each goes. The migration is a separate step: CustomMapSceneSettings runs CheckDataVersion on its
 * own copy just after taking the record. It depends on the editor version held by
 * CustomMapAssetManager, which has to be known by then.
 */
#include "level/maps/settings/SettingsEnvironment.h"

#include "level/maps/CustomMapAssetManager.h"
#include "level/records/DataVersion.h"

namespace Corvane::Tumbra2 {

void SettingsEnvironment::Describe(Contract<SettingsEnvironment>& contract)
{
    // Each weather effect has a key of its own, and they all share the one Wind.
    // CustomMapSceneSettings pairs every density here with the particle system of the same name,
    // so a new effect needs a member, a key and a call there.
    contract.Name("Environment")
        .Base<SettingsComponent>()
        .Member("environmentTemp", &SettingsEnvironment::environmentTemp, Key{"EnvironmentTemp"})
        .Member("autoRainAvoidance", &SettingsEnvironment::autoRainAvoidance, Key{"AutoRainAvoidance"})
        .Member("wind", &SettingsEnvironment::wind, Key{"Wind"})
        .Member("rainParticle", &SettingsEnvironment::rainParticle, Key{"RainParticle"})
        .Member("snowParticle", &SettingsEnvironment::snowParticle, Key{"SnowParticle"})
        .Member("fogParticle", &SettingsEnvironment::fogParticle, Key{"FogParticle"})
        .Member("fireflyParticle", &SettingsEnvironment::fireflyParticle, Key{"FireflyParticle"})
        .Member("fireSparkParticle", &SettingsEnvironment::fireSparkParticle, Key{"FireSparkParticle"})
        .Member("globalSnowCover", &SettingsEnvironment::globalSnowCover, Key{"GlobalSnowCover"})
        .Member("globalRainCover", &SettingsEnvironment::globalRainCover, Key{"GlobalRainCover"});
}

void SettingsLighting::Describe(Contract<SettingsLighting>& contract)
{
    // The keys are the member names with the first letter raised, except that
    // surfaceTextureShortPath goes by SurfaceTexture. Deriving that key from the member would miss
    // the value in existing maps.
    contract.Name("Lighting")
        .Base<SettingsComponent>()
        .Member("enabled", &SettingsLighting::enabled, Key{"Enabled"})
        .Member("rotation", &SettingsLighting::rotation, Key{"Rotation"})
        .Member("angularDiameter", &SettingsLighting::angularDiameter, Key{"AngularDiameter"})
        .Member("surfaceTextureShortPath", &SettingsLighting::surfaceTextureShortPath, Key{"SurfaceTexture"})
        .Member("surfaceTint", &SettingsLighting::surfaceTint, Key{"SurfaceTint"})
        .Member("flareSize", &SettingsLighting::flareSize, Key{"FlareSize"})
        .Member("flareFalloff", &SettingsLighting::flareFalloff, Key{"FlareFalloff"})
        .Member("flareTint", &SettingsLighting::flareTint, Key{"FlareTint"})
        .Member("flareMultiplier", &SettingsLighting::flareMultiplier, Key{"FlareMultiplier"})
        .Member("lightIntensity", &SettingsLighting::lightIntensity, Key{"LightIntensity"})
        .Member("lightTemperature", &SettingsLighting::lightTemperature, Key{"LightTemperature"})
        .Member("lightFilter", &SettingsLighting::lightFilter, Key{"LightFilter"})
        .Member("shadowIntensity", &SettingsLighting::shadowIntensity, Key{"ShadowIntensity"});
}

// Overwrites whatever the record holds for the shadow intensity if the map's editor version is
// below 0.10.0, and leaves every other member alone. The version is read from the asset manager
// and not from the map info record, so the order in which the records are taken does not matter to
// it. At 0.10.0 itself the value from the document stands.
void SettingsLighting::CheckDataVersion()
{
    // Older editors had no such setting.
    if (CheckVersionIsLowerThan(EnumName(ComponentType()), CustomMapAssetManager::Instance()->editorVersion, "0.10.0"))
        shadowIntensity = 1;
}

void SettingsLens::Describe(Contract<SettingsLens>& contract)
{
    // Settings for automatic and for fixed exposure are listed side by side, whatever autoExposure
    // says, so switching between them does not lose the values of the other. There is no version
    // check for this record, so a member added here needs an initial value that suits maps without
    // its key.
    contract.Name("Lens")
        .Base<SettingsComponent>()
        .Member("autoExposure", &SettingsLens::autoExposure, Key{"AutoExposure"})
        .Member("limitMin", &SettingsLens::limitMin, Key{"LimitMin"})
        .Member("limitMax", &SettingsLens::limitMax, Key{"LimitMax"})
        .Member("exposureCompensation", &SettingsLens::exposureCompensation, Key{"ExposureCompensation"})
        .Member("speedDarkToLight", &SettingsLens::speedDarkToLight, Key{"SpeedDarkToLight"})
        .Member("speedLightToDark", &SettingsLens::speedLightToDark, Key{"SpeedLightToDark"})
        .Member("fixedExposure", &SettingsLens::fixedExposure, Key{"FixedExposure"})
        .Member("postExposure", &SettingsLens::postExposure, Key{"PostExposure"})
        .Member("contrast", &SettingsLens::contrast, Key{"Contrast"})
        .Member("colorFilter", &SettingsLens::colorFilter, Key{"ColorFilter"})
        .Member("hueShift", &SettingsLens::hueShift, Key{"HueShift"})
        .Member("saturation", &SettingsLens::saturation, Key{"Saturation"})
        .Member("shadows", &SettingsLens::shadows, Key{"Shadows"})
        .Member("highlights", &SettingsLens::highlights, Key{"Highlights"})
        .Member("balance", &SettingsLens::balance, Key{"Balance"})
        .Member("temperature", &SettingsLens::temperature, Key{"Temperature"})
        .Member("tint", &SettingsLens::tint, Key{"Tint"});
}

}  // namespace Corvane::Tumbra2
