/*
 * Declares the fog of a player map: a choice between two kinds, or none, and the settings for
 * each. SettingsFog is the record that a document supplies, and it holds the other two by value,
 * so both exist whatever the choice is. The nested records can be compared and hashed; the outer
 * one declares neither operation.
 */
#pragma once

#include "level/maps/settings/SettingsComponent.h"

namespace Corvane::Tumbra2 {

// The contract names these by position, so the order here and there must be the same.
enum class FogType { Disabled, PhysicsFog, ArtisticFog };
void Describe(EnumContract<FogType>& contract);

enum class FogBlendMode { Multiply, Additive };
void Describe(EnumContract<FogBlendMode>& contract);

struct SettingsPhysicsFog : SceneObjectComponent {
    float falloffDistance = 500;
    Float2 fogHeight{0, 200};
    float maxDistance = 5000;
    ColorRGBA tint = ColorRGBA::White;

    // Must agree with Hash, as equal records need equal hashes; both leave the work to the record
    // helpers.
    bool operator==(const SettingsPhysicsFog& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsPhysicsFog>& contract);
};

struct SettingsArtisticFog : SceneObjectComponent {
    float intensity = 1;
    FogBlendMode fogBlendMode = FogBlendMode::Multiply;
    // The start and end colours begin equal, so the default fog has one colour from end to end.
    ColorRGBA colorStart{0.5f, 0.75f, 1, 1};
    ColorRGBA colorEnd{0.5f, 0.75f, 1, 1};
    float colorEndBlend = 0;
    Float2 fogDistance{0, 100};
    float distanceFalloff = 1;
    Float2 fogHeight{0, 100};
    float heightFalloff = 1;
    float farFogHeight = 0;
    float farFogDistance = 0;
    float skyboxFogIntensity = 1;
    float skyboxFogHeight = 1;
    float skyboxFogFalloff = 1;
    float skyboxFogOffset = 0;
    float skyboxFogBottom = 0;
    float skyboxFogFill = 0;
    float directionalIntensity = 1;
    float directionalFalloff = 1;
    ColorRGBA directionalColor{1, 0.75f, 0.5f, 1};
    float noiseIntensity = 1;
    float noiseMin = 0;
    float noiseMax = 1;
    float noiseScale = 30;
    Float3 noiseSpeed{0.5f, 0, 0.5f};
    float noiseRange = 200;

    bool operator==(const SettingsArtisticFog& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<SettingsArtisticFog>& contract);
};

struct SettingsFog : SettingsOf<SceneObjectComponentType::Fog> {
    // The initial value is not the enum's zero, Disabled, so a record that is never filled in asks
    // for physical fog.
    FogType fogType = FogType::PhysicsFog;
    SettingsPhysicsFog physicsFog;
    SettingsArtisticFog artisticFog;

    static void Describe(Contract<SettingsFog>& contract);
};

}  // namespace Corvane::Tumbra2
