#pragma once

#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Engine {
class AudioClip;
class Texture;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

enum class CollectionResetType { OnLifeStart, OnRestart };
void Describe(EnumContract<CollectionResetType>& contract);

/// A kind of collectible. Kinds are told apart by identity, so they are shared.
struct SettingsCollectionPrototypeData : SceneObjectComponent {
    CollectionResetType collectionResetType = CollectionResetType::OnLifeStart;  ///< When one that was taken is back.
    std::string collectionName;
    int priority = 0;
    std::string textureShortPath;
    bool forceSetTexture = false;  ///< Set by authoring a `texture`.
    std::shared_ptr<Texture> texture;
    bool alwaysShow = false;
    bool showMaxCount = false;

    static void Describe(Contract<SettingsCollectionPrototypeData>& contract);

private:
    void UseWhatIsGiven() { forceSetTexture |= texture != nullptr; }
};

using CollectionKind = std::shared_ptr<SettingsCollectionPrototypeData>;

/// A kind of collectible as a resource: a JSON file that holds its record.
struct CollectionItemPrototype {
    CollectionKind settingsCollectionPrototypeData;

    static std::shared_ptr<CollectionItemPrototype> LoadResource(const std::string& path);
};

struct CollectionData : ItemComponentData {
    std::string collectionName;
    bool forceSelectPrototype = false;  ///< Set, with the name, by authoring a `prototype`.
    std::shared_ptr<CollectionItemPrototype> prototype;
    Float3 rotationVelocity{0, 1, 0};  ///< Half turns per second.
    std::string sfx;
    bool forceSelectSfx = false;  ///< Set by authoring an `audioClip`.
    std::shared_ptr<AudioClip> audioClip;

    static void Describe(Contract<CollectionData>& contract);

private:
    void UseWhatIsGiven();
};

}  // namespace Corvane::Tumbra2
