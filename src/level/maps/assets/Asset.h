#pragma once

#include "level/maps/assets/AssetData.h"

namespace Corvane::TME {

/// An asset as the map editor keeps it.
struct Asset {
    enum class AssetType { Scenes, Items, Textures, Meshes, Materials, Audios, Scripts };

    std::optional<CorvTextureAsset> preview;
    AssetType assetType = AssetType::Scenes;
    std::shared_ptr<AssetData> assetData;
    std::string textData;
    bool isBuiltInAsset = false;
    std::string builtInAssetLink;

    /// "error" and "Error" for a value that names no kind.
    static std::string_view GetAssetExtension(AssetType assetType);
    static std::string_view GetAssetFolderName(AssetType assetType);
    std::string_view GetExtension() const { return GetAssetExtension(assetType); }
    std::string_view GetFolderName() const { return GetAssetFolderName(assetType); }

    static void Describe(Contract<Asset>& contract);
};

void Describe(EnumContract<Asset::AssetType>& contract);

/// Refers to an asset of one kind.
struct AssetLink {
    std::string assetShortPath;

    static void Describe(Contract<AssetLink>& contract);
};

struct AssetLinkTexture : AssetLink {};
struct AssetLinkMaterial : AssetLink {};
struct AssetLinkMesh : AssetLink {};
struct AssetLinkScene : AssetLink {};
struct AssetLinkItem : AssetLink {};
struct AssetLinkAudio : AssetLink {};

}  // namespace Corvane::TME
