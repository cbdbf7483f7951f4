/*
 * Registers the payload kinds and describes each one's single member on top of the shared base, so
 * that a pointer to the base can be stored with its actual kind.
 */
#include "level/maps/assets/AssetData.h"

namespace Corvane::TME {

void AssetData::RegisterKinds()
{
    // Each call is made only for its effect. A new payload kind needs a line here as well as its
    // own `Describe`, or it cannot be found by name.
    ShapeOf<AssetMeshData>();
    ShapeOf<AssetTextureData>();
    ShapeOf<AssetScriptData>();
    ShapeOf<AssetSceneData>();
    ShapeOf<AssetAudioData>();
    ShapeOf<AssetItemData>();
    ShapeOf<AssetMaterialData>();
}

void AssetMeshData::Describe(Contract<AssetMeshData>& contract)
{
    contract.Base<AssetData>().Member("meshAsset", &AssetMeshData::meshAsset);
}

void AssetTextureData::Describe(Contract<AssetTextureData>& contract)
{
    contract.Base<AssetData>().Member("textureAsset", &AssetTextureData::textureAsset);
}

void AssetScriptData::Describe(Contract<AssetScriptData>& contract)
{
    contract.Base<AssetData>().Member("code", &AssetScriptData::code);
}

// The scene document stays raw bytes; this contract does not look inside it.
void AssetSceneData::Describe(Contract<AssetSceneData>& contract)
{
    contract.Base<AssetData>().Member("sceneXmlBytes", &AssetSceneData::sceneXmlBytes);
}

void AssetAudioData::Describe(Contract<AssetAudioData>& contract)
{
    contract.Base<AssetData>().Member("audioAsset", &AssetAudioData::audioAsset);
}

void AssetItemData::Describe(Contract<AssetItemData>& contract)
{
    contract.Base<AssetData>().Member("itemPackage", &AssetItemData::itemPackage);
}

// The material refers to its textures by short path, so this payload carries no image data.
void AssetMaterialData::Describe(Contract<AssetMaterialData>& contract)
{
    contract.Base<AssetData>().Member("corvMaterialAsset", &AssetMaterialData::corvMaterialAsset);
}

}  // namespace Corvane::TME
