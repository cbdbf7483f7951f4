#pragma once

#include "level/maps/assets/Asset.h"

namespace Corvane::TME {

/// An entry of a map's asset table: one of the game's own resources, or a payload.
struct TmsAsset {
    Asset::AssetType assetType = Asset::AssetType::Scenes;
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

struct TmsAssetPack {
    std::string guid;
    int assetsPackageVersion = 0;
    OrderedMap<std::string, TmsAsset> assets;  ///< By short path.

    static void Describe(Contract<TmsAssetPack>& contract);
};

/// The level file of a player map.
struct TMS {
    FileBytes tmsXmlBytes;  ///< A `TmsXml`.
    std::string guid;

    static void Describe(Contract<TMS>& contract);
};

}  // namespace Corvane::TME
