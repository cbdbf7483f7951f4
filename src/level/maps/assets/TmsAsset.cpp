/*
 * Names the members under which a map's level file, its asset pack and the pack's entries are
 * stored.
 */
#include "level/maps/assets/TmsAsset.h"

namespace Corvane::TME {

void TmsAsset::Describe(Contract<TmsAsset>& contract)
{
    // An entry holds its payload by base pointer, so the kinds are registered before that member
    // is described.
    AssetData::RegisterKinds();
    contract.Member("assetType", &TmsAsset::assetType)
        .Member("isBuiltInAsset", &TmsAsset::isBuiltInAsset)
        .Member("builtInAssetLink", &TmsAsset::builtInAssetLink)
        .Member("assetData", &TmsAsset::assetData);
}

void TmsAssetPack::Describe(Contract<TmsAssetPack>& contract)
{
    contract.Member("guid", &TmsAssetPack::guid)
        .Member("assetsPackageVersion", &TmsAssetPack::assetsPackageVersion)
        .Member("assets", &TmsAssetPack::assets);
}

// The level document is kept as bytes, so this contract does not describe the `TmsXml` inside.
void TMS::Describe(Contract<TMS>& contract)
{
    contract.Member("tmsXmlBytes", &TMS::tmsXmlBytes).Member("guid", &TMS::guid);
}

}  // namespace Corvane::TME
