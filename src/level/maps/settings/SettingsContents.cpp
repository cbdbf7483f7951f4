/*
 * Gives each record of a map's contents its name and the keys its members go by. Every contract
 * here names SettingsComponent as its base, then ties members to keys that are spelled apart from
 * the C++ names. A member can therefore be renamed freely as long as its key stays.
 */
#include "level/maps/settings/SettingsContents.h"

namespace Corvane::Tumbra2 {

void SettingsBackgroundMusic::Describe(Contract<SettingsBackgroundMusic>& contract)
{
    // These keys are all capitals, so they do not follow from the member names by raising the
    // first letter as the others in this group do.
    contract.Name("BackgroundMusic")
        .Base<SettingsComponent>()
        .Member("bgm", &SettingsBackgroundMusic::bgm, Key{"BGM"})
        .Member("sfx", &SettingsBackgroundMusic::sfx, Key{"SFX"});
}

void SettingsTerrain::Describe(Contract<SettingsTerrain>& contract)
{
    // It has no members of its own; the record says no more than its kind.
    contract.Name("Terrain").Base<SettingsComponent>();
}

void SettingsCollectionPrototype::Describe(Contract<SettingsCollectionPrototype>& contract)
{
    // CustomMapSceneSettings builds its index by name from this list and refuses a list with a
    // repeated name.
    contract.Name("CollectionPrototype")
        .Base<SettingsComponent>()
        .Member("prototypes", &SettingsCollectionPrototype::prototypes, Key{"Prototypes"});
}

void SettingsAssetReference::Describe(Contract<SettingsAssetReference>& contract)
{
    contract.Name("AssetReference")
        .Base<SettingsComponent>()
        .Member("scenes", &SettingsAssetReference::scenes, Key{"Scenes"})
        .Member("items", &SettingsAssetReference::items, Key{"Items"})
        .Member("meshes", &SettingsAssetReference::meshes, Key{"Meshes"})
        .Member("textures", &SettingsAssetReference::textures, Key{"Textures"})
        .Member("materials", &SettingsAssetReference::materials, Key{"Materials"})
        .Member("audios", &SettingsAssetReference::audios, Key{"Audios"});
}

void SettingsLandscaping::Describe(Contract<SettingsLandscaping>& contract)
{
    // The map goes from the key of a template to the poses of its copies, so one key covers many
    // copies.
    contract.Name("Landscaping")
        .Base<SettingsComponent>()
        .Member("instances", &SettingsLandscaping::instances, Key{"Instances"});
}

}  // namespace Corvane::Tumbra2
