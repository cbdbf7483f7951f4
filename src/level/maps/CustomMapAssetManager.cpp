#include "level/maps/CustomMapAssetManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Corvane::Tumbra2 {

using TME::TmsAsset;

void CustomMapAssetManager::Describe(Contract<CustomMapAssetManager>& contract)
{
    contract.Member("assetsPackageVersion", &CustomMapAssetManager::assetsPackageVersion)
        .Member("editorVersion", &CustomMapAssetManager::editorVersion)
        .Member("lightTemplate", &CustomMapAssetManager::lightTemplate)
        .Member("defaultMesh", &CustomMapAssetManager::defaultMesh)
        .Member("assets", &CustomMapAssetManager::assets);
}

const TmsAsset* CustomMapAssetManager::LoadAsset(const std::string& assetShortPath) const
{
    const TmsAsset* asset = assets.Find(assetShortPath);
    if (!asset)
        Log::Error("Asset cannot find! [{}]", assetShortPath);
    return asset;
}

std::shared_ptr<Texture> CustomMapAssetManager::GetTexture(const std::string& assetShortPath, int /*maxSize*/,
                                                           bool /*readable*/, bool /*forceLinear*/)
{
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    if (!asset)
        return nullptr;
    if (asset->isBuiltInAsset)
        return LoadBuiltIn<Texture>(asset->builtInAssetLink);
    Log::Info("Asset Texture Data{} is null!", assetShortPath);
    return nullptr;
}

std::shared_ptr<Mesh> CustomMapAssetManager::GetMesh(const std::string& assetShortPath)
{
    // A mesh is never a built-in asset.
    if (!assetShortPath.empty())
        LoadAsset(assetShortPath);
    return nullptr;
}

std::shared_ptr<Material> CustomMapAssetManager::GetMaterial(const std::string& assetShortPath)
{
    const TmsAsset* asset = LoadAsset(assetShortPath);
    if (!asset) {
        Log::Error("Asset is null [{}]", assetShortPath);
        return nullptr;
    }
    return asset->isBuiltInAsset ? LoadBuiltIn<Material>(asset->builtInAssetLink) : nullptr;
}

std::shared_ptr<AudioClip> CustomMapAssetManager::GetAudio(const std::string& assetShortPath)
{
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    if (!asset)
        return nullptr;
    if (asset->isBuiltInAsset)
        return LoadBuiltIn<AudioClip>(asset->builtInAssetLink);
    Log::Error("Asset Audio Data{} is null!", assetShortPath);
    return nullptr;
}

std::string CustomMapAssetManager::GetScript(const std::string& assetShortPath) const
{
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    const auto* script = asset ? asset->DataAs<TME::AssetScriptData>() : nullptr;
    return script ? script->code : "";
}

std::shared_ptr<Material> CustomMapAssetManager::GetOpacityMaterial(const std::shared_ptr<Material>& originMaterial,
                                                                    float opacity)
{
    if (!originMaterial || !HasSurfaceShader(*originMaterial))
        return originMaterial;
    const std::shared_ptr<Material> copy = originMaterial->Copy();
    copy->SetColor("_AlbedoColor", copy->GetColor("_AlbedoColor").WithAlpha(opacity));
    return copy;
}

bool CustomMapAssetManager::HasSurfaceShader(const Material& material)
{
    const std::string& name = Require(material.shader).name;
    return name == "Shader Graphs/CorvaneCustomLit" || name == "Shader Graphs/CorvaneUnlit" ||
           name == "Shader Graphs/CorvaneStandard";
}

}  // namespace Corvane::Tumbra2
