/*
 * Describes the records of collections and their prototypes, and settles what follows from the
 * values given. Both contracts register a UseWhatIsGiven step through AfterRead, so flags and
 * names that depend on other fields are worked out from the filled record.
 */
#include "level/records/CollectionData.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/resources/Texture.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<CollectionResetType>& contract)
{
    contract.Name("CollectionResetType").Values({"OnLifeStart", "OnRestart"});
}

// The texture and its force flag have a name but no Key, unlike the fields around them;
// textureShortPath is the one under the key Texture.
void SettingsCollectionPrototypeData::Describe(Contract<SettingsCollectionPrototypeData>& contract)
{
    contract.Name("CollectionPrototypeData")
        .Base<SceneObjectComponent>()
        .Member("collectionResetType", &SettingsCollectionPrototypeData::collectionResetType,
                Key{"CollectionResetType"})
        .Member("collectionName", &SettingsCollectionPrototypeData::collectionName, Key{"CollectionName"})
        .Member("priority", &SettingsCollectionPrototypeData::priority, Key{"Priority"})
        .Member("textureShortPath", &SettingsCollectionPrototypeData::textureShortPath, Key{"Texture"})
        .Member("forceSetTexture", &SettingsCollectionPrototypeData::forceSetTexture)
        .Member("texture", &SettingsCollectionPrototypeData::texture)
        .Member("alwaysShow", &SettingsCollectionPrototypeData::alwaysShow, Key{"AlwaysShow"})
        .Member("showMaxCount", &SettingsCollectionPrototypeData::showMaxCount, Key{"ShowMaxCount"})
        .AfterRead(&SettingsCollectionPrototypeData::UseWhatIsGiven);
}

// Wraps the loaded record in a new prototype object at each call; nothing is kept here for a
// second call with the same path.
std::shared_ptr<CollectionItemPrototype> CollectionItemPrototype::LoadResource(const std::string& path)
{
    return std::make_shared<CollectionItemPrototype>(
        CollectionItemPrototype{Resources::LoadRecord<SettingsCollectionPrototypeData>(path)});
}

void CollectionData::Describe(Contract<CollectionData>& contract)
{
    contract.Name("Collection")
        .Base<ItemComponentData>()
        .Member("collectionName", &CollectionData::collectionName, Key{"CollectionName"})
        .Member("forceSelectPrototype", &CollectionData::forceSelectPrototype)
        .Member("prototype", &CollectionData::prototype)
        .Member("rotationVelocity", &CollectionData::rotationVelocity, Key{"RotationVelocity"})
        .Member("sfx", &CollectionData::sfx, Key{"SFX"})
        .Member("forceSelectSfx", &CollectionData::forceSelectSfx)
        .Member("audioClip", &CollectionData::audioClip)
        .AfterRead(&CollectionData::UseWhatIsGiven);
}

void CollectionData::UseWhatIsGiven()
{
    // The flags are only ever raised: a clip or prototype that is present sets its flag, and a
    // missing one leaves a flag that was already true.
    forceSelectSfx |= audioClip != nullptr;
    forceSelectPrototype |= prototype != nullptr;
    // A name of its own wins; the prototype's name fills in only for an empty one.
    if (prototype && collectionName.empty())
        collectionName = prototype->settingsCollectionPrototypeData->collectionName;
}

}  // namespace Corvane::Tumbra2
