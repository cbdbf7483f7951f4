/*
 * Holds the weather, the sun and the lens of a player map as plain data with initial values.
 * CustomMapSceneSettings constructs one of each in place, so these values stand until a document
 * supplies a record. Of the three, the weather is what drives the scene's particle effects, and
 * the sun alone overrides the version check.
 */
#pragma once

#include "level/maps/settings/SettingsComponent.h"

namespace Corvane::Tumbra2 {

/// The weather. Densities and covers are 0..1.
struct SettingsEnvironment : SettingsOf<SceneObjectComponentType::Environment> {
    float environmentTemp = 0;
    bool autoRainAvoidance = false;
    Float3 wind;  ///< Added to the velocity of the weather.
    // For this and the other particle densities, zero switches the effect off, so a default record
    // shows no weather.
    float rainParticle = 0;
    float snowParticle = 0;
    float fogParticle = 0;
    float fireflyParticle = 0;
    float fireSparkParticle = 0;
    float globalSnowCover = 0;
    float globalRainCover = 0;

    static void Describe(Contract<SettingsEnvironment>& contract);
};

/// The sun.
struct SettingsLighting : SettingsOf<SceneObjectComponentType::Lighting> {
    bool enabled = true;
    Float3 rotation{60, 0, 0};
    float angularDiameter = 4;
    std::string surfaceTextureShortPath;
    ColorRGBA surfaceTint = ColorRGBA::White;
    float flareSize = 2;
    float flareFalloff = 4;
    ColorRGBA flareTint = ColorRGBA::White;
    float flareMultiplier = 1;
    float lightIntensity = 100000;
    float lightTemperature = 6570;
    ColorRGBA lightFilter = ColorRGBA::White;
    // The same value that CheckDataVersion gives to maps from older editors; change the two
    // together only if those maps should look different.
    float shadowIntensity = 1;

    void CheckDataVersion() override;
    // Compares by value through the record helper. Hash has to agree with it, since equal records
    // must have equal hashes; an exception made in one must be made in the other.
    bool operator==(const SettingsLighting& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsLighting>& contract);
};

/// Exposure and colour grading.
struct SettingsLens : SettingsOf<SceneObjectComponentType::Lens> {
    bool autoExposure = true;
    // The default limits leave a span of 10 between them, from 4.5 to 14.5. Nothing here keeps the
    // minimum below the maximum.
    float limitMin = 4.5f;
    float limitMax = 14.5f;
    float exposureCompensation = 0;
    float speedDarkToLight = 3;
    float speedLightToDark = 1;
    float fixedExposure = 0;
    float postExposure = 0;
    float contrast = 0;
    ColorRGBA colorFilter = ColorRGBA::White;
    float hueShift = 0;
    float saturation = 0;
    ColorRGBA shadows{0.5f, 0.5f, 0.5f, 1};
    ColorRGBA highlights{0.5f, 0.5f, 0.5f, 1};
    float balance = 0;
    float temperature = 0;
    float tint = 0;

    // Equality and Hash go through the same pair of helpers as those of the sun and must stay in
    // step.
    bool operator==(const SettingsLens& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsLens>& contract);
};

}  // namespace Corvane::Tumbra2
