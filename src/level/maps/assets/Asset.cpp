/*
 * Maps asset kinds to extensions and folder names through one table indexed by the enum's value,
 * and names the members under which assets and links are stored.
 */
#include "level/maps/assets/Asset.h"

namespace Corvane::TME {
namespace {

struct KindNames {
    std::string_view extension;
    std::string_view folder;
};

KindNames NamesOf(Asset::AssetType assetType)
{
    // Rows, like the stored names further down, follow the order of `AssetType`: Items is 1 and
    // gives "item" and "Items". The views point at string literals, so they outlive this local
    // table.
    constexpr KindNames ByType[] = {{"scene", "Scenes"},  {"item", "Items"},   {"tex", "Textures"}, {"mesh", "Meshes"},
                                    {"mat", "Materials"}, {"audio", "Audios"}, {"js", "Scripts"}};
    // A negative value becomes a huge index in the cast, so it gets the error pair too.
    const auto index = static_cast<std::size_t>(assetType);
    return index < std::size(ByType) ? ByType[index] : KindNames{"error", "Error"};
}

}  // namespace

std::string_view Asset::GetAssetExtension(AssetType assetType)
{
    return NamesOf(assetType).extension;
}

std::string_view Asset::GetAssetFolderName(AssetType assetType)
{
    return NamesOf(assetType).folder;
}

void Describe(EnumContract<Asset::AssetType>& contract)
{
    contract.Values({"Scenes", "Items", "Textures", "Meshes", "Materials", "Audios", "Scripts"});
}

void Asset::Describe(Contract<Asset>& contract)
{
    // `assetData` points to the base type, so the kinds it may hold are registered first.
    AssetData::RegisterKinds();
    contract.Member("preview", &Asset::preview)
        .Member("assetType", &Asset::assetType)
        .Member("assetData", &Asset::assetData)
        .Member("textData", &Asset::textData)
        .Member("isBuiltInAsset", &Asset::isBuiltInAsset)
        .Member("builtInAssetLink", &Asset::builtInAssetLink);
}

void AssetLink::Describe(Contract<AssetLink>& contract)
{
    contract.Member("assetShortPath", &AssetLink::assetShortPath);
}

}  // namespace Corvane::TME
