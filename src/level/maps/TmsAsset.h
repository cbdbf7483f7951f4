#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::TME {

enum class AssetType { Scenes, Items, Textures, Meshes, Materials, Audios, Scripts };
void Describe(EnumContract<AssetType>& contract);

/// The payload of an asset that a map brings along.
struct AssetData {
    virtual ~AssetData() = default;
};

struct AssetScriptData : AssetData {
    std::string code;

    static void Describe(Contract<AssetScriptData>& contract);
};

/// An entry of a map's asset table: one of the game's own resources, or a payload.
struct TmsAsset {
    AssetType assetType = AssetType::Scenes;
    bool isBuiltInAsset = false;
    std::string builtInAssetLink;  ///< Below the folder of the asset version.
    std::shared_ptr<AssetData> assetData;

    /// Null when there is no payload, or one of another kind.
    template <class Data>
    Data* DataAs() const
    {
        return dynamic_cast<Data*>(assetData.get());
    }

    static void Describe(Contract<TmsAsset>& contract);
};

}  // namespace Corvane::TME
