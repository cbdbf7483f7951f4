/*
 * Gives the fog enums the names of their values and the fog records their keys. SettingsFog is the
 * outer record: it holds the choice of fog and, nested under their own keys, the settings of both
 * kinds. The enum names are matched to the enumerators by position, so they must follow the order
 * of the declarations.
 */
#include "level/maps/settings/SettingsFog.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<FogType>& contract)
{
    // Position decides: Disabled is 0, PhysicsFog is 1 and ArtisticFog is 2. An enumerator
    // inserted in the middle needs its name at the same place here, or the later names would stand
    // for the wrong values.
    contract.Name("FogType").Values({"Disabled", "PhysicsFog", "ArtisticFog"});
}

void Describe(EnumContract<FogBlendMode>& contract)
{
    // Again in the order of declaration, with Multiply as 0 and Additive as 1.
    contract.Name("FogBlendMode").Values({"Multiply", "Additive"});
}

void SettingsPhysicsFog::Describe(Contract<SettingsPhysicsFog>& contract)
{
    // PhysicsFog is used three times over: as the name of this record, as a value of FogType and
    // as a key in the outer record. They are separate strings, and a change to one does not carry
    // over to the others.
    contract.Name("PhysicsFog")
        .Base<SceneObjectComponent>()
        .Member("falloffDistance", &SettingsPhysicsFog::falloffDistance, Key{"FalloffDistance"})
        .Member("fogHeight", &SettingsPhysicsFog::fogHeight, Key{"FogHeight"})
        .Member("maxDistance", &SettingsPhysicsFog::maxDistance, Key{"MaxDistance"})
        .Member("tint", &SettingsPhysicsFog::tint, Key{"Tint"});
}

void SettingsArtisticFog::Describe(Contract<SettingsArtisticFog>& contract)
{
    // FogHeight is a key of the physical fog as well. The two do not clash, because each fog is a
    // record of its own within the outer one. The keys are the member names with the first letter
    // raised, all through the list, so a key that breaks the pattern is probably a slip.
    contract.Name("ArtisticFog")
        .Base<SceneObjectComponent>()
        .Member("intensity", &SettingsArtisticFog::intensity, Key{"Intensity"})
        .Member("fogBlendMode", &SettingsArtisticFog::fogBlendMode, Key{"FogBlendMode"})
        .Member("colorStart", &SettingsArtisticFog::colorStart, Key{"ColorStart"})
        .Member("colorEnd", &SettingsArtisticFog::colorEnd, Key{"ColorEnd"})
        .Member("colorEndBlend", &SettingsArtisticFog::colorEndBlend, Key{"ColorEndBlend"})
        .Member("fogDistance", &SettingsArtisticFog::fogDistance, Key{"FogDistance"})
        .Member("distanceFalloff", &SettingsArtisticFog::distanceFalloff, Key{"DistanceFalloff"})
        .Member("fogHeight", &SettingsArtisticFog::fogHeight, Key{"FogHeight"})
        .Member("heightFalloff", &SettingsArtisticFog::heightFalloff, Key{"HeightFalloff"})
        .Member("farFogHeight", &SettingsArtisticFog::farFogHeight, Key{"FarFogHeight"})
        .Member("farFogDistance", &SettingsArtisticFog::farFogDistance, Key{"FarFogDistance"})
        .Member("skyboxFogIntensity", &SettingsArtisticFog::skyboxFogIntensity, Key{"SkyboxFogIntensity"})
        .Member("skyboxFogHeight", &SettingsArtisticFog::skyboxFogHeight, Key{"SkyboxFogHeight"})
        .Member("skyboxFogFalloff", &SettingsArtisticFog::skyboxFogFalloff, Key{"SkyboxFogFalloff"})
        .Member("skyboxFogOffset", &SettingsArtisticFog::skyboxFogOffset, Key{"SkyboxFogOffset"})
        .Member("skyboxFogBottom", &SettingsArtisticFog::skyboxFogBottom, Key{"SkyboxFogBottom"})
        .Member("skyboxFogFill", &SettingsArtisticFog::skyboxFogFill, Key{"SkyboxFogFill"})
        .Member("directionalIntensity", &SettingsArtisticFog::directionalIntensity, Key{"DirectionalIntensity"})
        .Member("directionalFalloff", &SettingsArtisticFog::directionalFalloff, Key{"DirectionalFalloff"})
        .Member("directionalColor", &SettingsArtisticFog::directionalColor, Key{"DirectionalColor"})
        .Member("noiseIntensity", &SettingsArtisticFog::noiseIntensity, Key{"NoiseIntensity"})
        .Member("noiseMin", &SettingsArtisticFog::noiseMin, Key{"NoiseMin"})
        .Member("noiseMax", &SettingsArtisticFog::noiseMax, Key{"NoiseMax"})
        .Member("noiseScale", &SettingsArtisticFog::noiseScale, Key{"NoiseScale"})
        .Member("noiseSpeed", &SettingsArtisticFog::noiseSpeed, Key{"NoiseSpeed"})
        .Member("noiseRange", &SettingsArtisticFog::noiseRange, Key{"NoiseRange"});
}

void SettingsFog::Describe(Contract<SettingsFog>& contract)
{
    // Both fogs are described whichever one fogType selects, so the settings of the one not in use
    // are kept and come back when the map switches to it.
    contract.Name("Fog")
        .Base<SettingsComponent>()
        .Member("fogType", &SettingsFog::fogType, Key{"FogType"})
        .Member("physicsFog", &SettingsFog::physicsFog, Key{"PhysicsFog"})
        .Member("artisticFog", &SettingsFog::artisticFog, Key{"ArtisticFog"});
}

}  // namespace Corvane::Tumbra2
