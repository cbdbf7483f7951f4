#pragma once

#include "level/maps/settings/SettingsComponent.h"
#include "level/records/CollectionData.h"

namespace Corvane::Tumbra2 {

/// Short paths of sounds.
struct SettingsBackgroundMusic : SettingsOf<SceneObjectComponentType::BackgroundMusic> {
    std::vector<std::string> bgm;
    std::vector<std::string> sfx;

    static void Describe(Contract<SettingsBackgroundMusic>& contract);
};

struct SettingsTerrain : SettingsOf<SceneObjectComponentType::Terrain> {
    static void Describe(Contract<SettingsTerrain>& contract);
};

/// The map's kinds of collectible.
struct SettingsCollectionPrototype : SettingsOf<SceneObjectComponentType::CollectionPrototype> {
    std::vector<CollectionKind> prototypes;

    static void Describe(Contract<SettingsCollectionPrototype>& contract);
};

/// The short paths that the map uses, by kind.
struct SettingsAssetReference : SettingsOf<SceneObjectComponentType::AssetReference> {
    std::vector<std::string> scenes;
    std::vector<std::string> items;
    std::vector<std::string> meshes;
    std::vector<std::string> textures;
    std::vector<std::string> materials;
    std::vector<std::string> audios;

    static void Describe(Contract<SettingsAssetReference>& contract);
};

/// Where the copies of each landscaping template stand.
struct SettingsLandscaping : SettingsOf<SceneObjectComponentType::Landscaping> {
    OrderedMap<std::string, std::vector<Trans>> instances;

    static void Describe(Contract<SettingsLandscaping>& contract);
};

}  // namespace Corvane::Tumbra2
