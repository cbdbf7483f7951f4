#pragma once

#include "level/maps/assets/CorvMaterialAsset.h"
#include "level/maps/assets/Payloads.h"

namespace Corvane::TME {

/// The payload of an asset that a map brings along.
struct AssetData {
    virtual ~AssetData() = default;

    /// Lets the stored forms find each kind of payload by its name.
    static void RegisterKinds();
};

struct AssetMeshData : AssetData {
    CorvMeshAsset meshAsset;

    static void Describe(Contract<AssetMeshData>& contract);
};

struct AssetTextureData : AssetData {
    CorvTextureAsset textureAsset;

    static void Describe(Contract<AssetTextureData>& contract);
};

struct AssetScriptData : AssetData {
    std::string code;

    static void Describe(Contract<AssetScriptData>& contract);
};

struct AssetSceneData : AssetData {
    FileBytes sceneXmlBytes;

    static void Describe(Contract<AssetSceneData>& contract);
};

struct AssetAudioData : AssetData {
    CorvAudioCompressedAsset audioAsset;

    static void Describe(Contract<AssetAudioData>& contract);
};

struct AssetItemData : AssetData {
    FileBytes itemPackage;

    static void Describe(Contract<AssetItemData>& contract);
};

struct AssetMaterialData : AssetData {
    CorvMaterialAsset corvMaterialAsset;

    static void Describe(Contract<AssetMaterialData>& contract);
};

}  // namespace Corvane::TME
