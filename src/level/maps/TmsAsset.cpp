/*
 * Tells the contracts the names of the asset types and of the members of the asset records.
 */
#include "level/maps/TmsAsset.h"

namespace Corvane::TME {

void Describe(EnumContract<AssetType>& contract)
{
    // Names stand in the order of the enumerators, so a new type goes to the same place in both.
    contract.Values({"Scenes", "Items", "Textures", "Meshes", "Materials", "Audios", "Scripts"});
}

void AssetScriptData::Describe(Contract<AssetScriptData>& contract)
{
    contract.Base<AssetData>().Member("code", &AssetScriptData::code);
}

void TmsAsset::Describe(Contract<TmsAsset>& contract)
{
    contract.Member("assetType", &TmsAsset::assetType)
        .Member("isBuiltInAsset", &TmsAsset::isBuiltInAsset)
        .Member("builtInAssetLink", &TmsAsset::builtInAssetLink)
        .Member("assetData", &TmsAsset::assetData);
}

}  // namespace Corvane::TME
