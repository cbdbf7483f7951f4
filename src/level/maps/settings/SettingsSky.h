/*
 * Holds the records for a map's sky and clouds, with defaults that apply when nothing else is
 * given. SettingsSky carries a selector and both sky records side by side, and SettingsCloud
 * carries two layers of one shared type. The static Describe of a record must list a new field
 * too, since declaring it here does not add it to the contract.
 */
#pragma once

#include "level/maps/settings/SettingsComponent.h"

namespace Corvane::Tumbra2 {

// PhysicsSky comes first and is also the default in SettingsSky. The order matches the strings
// given to the enum's contract.
enum class SkyType { PhysicsSky, HDRISky };
void Describe(EnumContract<SkyType>& contract);

/// A sky that is computed from its air.
struct SettingsPhysicsSky : SceneObjectComponent {
    Float3 planetRotation;
    std::string groundColorTextureShortPath;
    ColorRGBA groundTint{0.23f, 0.25f, 0.28f, 1};
    std::string groundEmissionTextureShortPath;
    float groundEmissionMultiplier = 1;
    Float3 spaceRotation;
    std::string spaceEmissionTextureShortPath;
    float spaceEmissionMultiplier = 1;
    float airMaximumAltitude = 55000;
    float airDensityR = 0.0453f;
    float airDensityG = 0.1024f;
    float airDensityB = 0.2326f;
    ColorRGBA airTint = ColorRGBA::White;
    float aerosolDensity = 0.012f;
    ColorRGBA aerosolTint = ColorRGBA::White;
    float aerosolAnisotropy = 0.8f;
    float aerosolMaximumAltitude = 8290;
    float ozoneDensityDimmer = 1;
    float ozoneMinimumAltitude = 20000;
    float ozoneLayerWidth = 20000;
    float colorSaturation = 1;
    float alphaSaturation = 1;
    float alphaMultiplier = 1;
    ColorRGBA horizonTint = ColorRGBA::White;
    float horizonZenithShift = 0;
    ColorRGBA zenithTint = ColorRGBA::White;

    // Comparison and Hash both hand over the whole record, so neither keeps a list of fields here.
    // Two records that compare equal have to hash equally, so change the two together.
    bool operator==(const SettingsPhysicsSky& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsPhysicsSky>& contract);
};

/// A sky of six pictures.
struct SettingsHDRISky : SceneObjectComponent {
    std::string skyboxTextureShortPathUp;
    std::string skyboxTextureShortPathDown;
    std::string skyboxTextureShortPathLeft;
    std::string skyboxTextureShortPathRight;
    std::string skyboxTextureShortPathFront;
    std::string skyboxTextureShortPathBack;
    float rotation = 0;
    float gammaOffset = 0;

    bool operator==(const SettingsHDRISky& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsHDRISky>& contract);
};

// The value of skyType does not clear or resize anything: both skies exist at all times, and
// changing the selector leaves the settings of the other one in place.
struct SettingsSky : SettingsOf<SceneObjectComponentType::Sky> {
    SkyType skyType = SkyType::PhysicsSky;
    SettingsPhysicsSky physicsSky;
    SettingsHDRISky hdriSky;
    float exposureCompensation = 0;

    bool operator==(const SettingsSky& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsSky>& contract);
};

// These defaults describe a layer that is off and empty. The values of a usual cloud come from the
// SettingsCloud constructor, so a layer created elsewhere starts without them.
struct SettingsCloudLayer : SceneObjectComponent {
    bool enabled = false;
    float cloudA = 0;
    float cloudB = 0;
    float cloudC = 0;
    float cloudD = 0;
    float altitude = 0;
    float rotation = 0;
    ColorRGBA tint;
    float exposureCompensation = 0;
    float windOrientation = 0;
    float windSpeed = 0;
    int rayMarchingSteps = 0;
    float rayMarchingDensity = 0;
    float rayMarchingAmbient = 0;

    static void Describe(Contract<SettingsCloudLayer>& contract);
};

/// A low layer and a high one.
struct SettingsCloud : SettingsOf<SceneObjectComponentType::Cloud> {
    SettingsCloudLayer cloudLayer1;
    SettingsCloudLayer cloudLayer2;

    SettingsCloud();
    static void Describe(Contract<SettingsCloud>& contract);
};

}  // namespace Corvane::Tumbra2
