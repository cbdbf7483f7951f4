/*
 * Finds or builds the resources that a map names by short path. A getter looks in the cache of its
 * kind first and then in the asset table; from there it loads a built-in resource or builds one
 * from the payload. Only what is built from a payload goes into the caches, and a path missing
 * from the table is looked up again on each request. The two static helpers work on any material
 * and use neither table nor caches.
 */
#include "level/maps/CustomMapAssetManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"

namespace Corvane::Tumbra2 {

using TME::TmsAsset;

void CustomMapAssetManager::Describe(Contract<CustomMapAssetManager>& contract)
{
    // The parsed map, its two ids and the caches have no entry here, so the contract does not know
    // them.
    contract.Member("assetsPackageVersion", &CustomMapAssetManager::assetsPackageVersion)
        .Member("editorVersion", &CustomMapAssetManager::editorVersion)
        .Member("lightTemplate", &CustomMapAssetManager::lightTemplate)
        .Member("itemTemplate", &CustomMapAssetManager::itemTemplate)
        .Member("defaultMesh", &CustomMapAssetManager::defaultMesh)
        .Member("assets", &CustomMapAssetManager::assets);
}

const TmsAsset* CustomMapAssetManager::LoadAsset(const std::string& assetShortPath) const
{
    // Points into the table, so it must not be kept beyond a change to the assets.
    const TmsAsset* asset = assets.Find(assetShortPath);
    if (!asset)
        Log::Error("Asset cannot find! [{}]", assetShortPath);
    return asset;
}

std::shared_ptr<Texture> CustomMapAssetManager::GetTexture(const std::string& assetShortPath, int maxSize,
                                                           bool readable, bool forceLinear)
{
    // Size and colour space are part of the key: "a" at 512 and forced linear becomes
    // "a[c512][Linear]", so it never stands in for "a" at 256.
    const std::string key = fmt::format("{}[c{}]{}", assetShortPath, maxSize, forceLinear ? "[Linear]" : "");
    // A readable texture neither comes from the cache nor goes into it, as the caller may change
    // it.
    if (!readable && _sceneSharedTextures.contains(key))
        return _sceneSharedTextures[key];
    // An empty path means no texture and is not logged, while an unknown one is logged by
    // LoadAsset.
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    if (!asset)
        return nullptr;
    if (asset->isBuiltInAsset)
        return LoadBuiltIn<Texture>(asset->builtInAssetLink);

    auto* payload = asset->DataAs<TME::AssetTextureData>();
    if (!payload) {
        Log::Info("Asset Texture Data{} is null!", assetShortPath);
        return nullptr;
    }
    payload->textureAsset.linear |= forceLinear;
    std::shared_ptr<Texture> texture = payload->textureAsset.ToTexture(maxSize);
    if (!texture)
        Log::Info("Get Texture {} Error!", assetShortPath);
    else if (!readable)
        _sceneSharedTextures[key] = texture;
    return texture;
}

std::shared_ptr<Mesh> CustomMapAssetManager::GetMesh(const std::string& assetShortPath)
{
    if (_sceneSharedMeshes.contains(assetShortPath))
        return _sceneSharedMeshes[assetShortPath];
    // A mesh is never a built-in asset.
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    // Null for an empty path, an unknown one and a payload of another kind alike; only the unknown
    // one is logged.
    const auto* payload = asset ? asset->DataAs<TME::AssetMeshData>() : nullptr;
    if (!payload)
        return nullptr;
    // Only a mesh that was built is stored, so after a failure the next request tries again.
    if (const std::shared_ptr<Mesh> mesh = payload->meshAsset.ToMesh())
        return _sceneSharedMeshes[assetShortPath] = mesh;
    Log::Info("Get Mesh Error!");
    return nullptr;
}

std::shared_ptr<Material> CustomMapAssetManager::GetMaterial(const std::string& assetShortPath)
{
    if (_sceneSharedMaterials.contains(assetShortPath))
        return _sceneSharedMaterials[assetShortPath];
    // An empty path is not singled out here: it is looked up like any other.
    const TmsAsset* asset = LoadAsset(assetShortPath);
    if (!asset) {
        Log::Error("Asset is null [{}]", assetShortPath);
        return nullptr;
    }
    if (asset->isBuiltInAsset)
        return LoadBuiltIn<Material>(asset->builtInAssetLink);
    // A payload of another kind gives null without a log entry.
    if (const auto* payload = asset->DataAs<TME::AssetMaterialData>())
        return _sceneSharedMaterials[assetShortPath] =
                   TME::CorvMaterialAsset::CreateMaterial(payload->corvMaterialAsset);
    return nullptr;
}

std::shared_ptr<AudioClip> CustomMapAssetManager::GetAudio(const std::string& assetShortPath)
{
    if (_sceneSharedAudios.contains(assetShortPath))
        return _sceneSharedAudios[assetShortPath];
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    if (!asset)
        return nullptr;
    if (asset->isBuiltInAsset)
        return LoadBuiltIn<AudioClip>(asset->builtInAssetLink);

    const auto* payload = asset->DataAs<TME::AssetAudioData>();
    if (!payload) {
        Log::Error("Asset Audio Data{} is null!", assetShortPath);
        return nullptr;
    }
    const std::shared_ptr<AudioClip> clip = payload->audioAsset.ToAudioClip();
    if (!clip) {
        Log::Error("Get Audio {} Error!", assetShortPath);
        return nullptr;
    }
    // Named before it is stored, so each later request gets the clip with its name.
    clip->name = "CustomAssets_" + assetShortPath;
    return _sceneSharedAudios[assetShortPath] = clip;
}

std::string CustomMapAssetManager::GetScript(const std::string& assetShortPath) const
{
    const TmsAsset* asset = assetShortPath.empty() ? nullptr : LoadAsset(assetShortPath);
    const auto* script = asset ? asset->DataAs<TME::AssetScriptData>() : nullptr;
    // Empty code in a script and no script at all look the same to the caller.
    return script ? script->code : "";
}

std::shared_ptr<Material> CustomMapAssetManager::GetOpacityMaterial(const std::shared_ptr<Material>& originMaterial,
                                                                    float opacity)
{
    if (!originMaterial || !HasSurfaceShader(*originMaterial))
        return originMaterial;
    // Each call makes another copy and none is cached, so a caller who needs it again should keep
    // it. The original stays unchanged.
    const std::shared_ptr<Material> copy = originMaterial->Copy();
    copy->SetColor("_AlbedoColor", copy->GetColor("_AlbedoColor").WithAlpha(opacity));
    return copy;
}

bool CustomMapAssetManager::HasSurfaceShader(const Material& material)
{
    // The full name has to match. The near dissolve copies of TMSXLoader rely on this test too, so
    // a shader added here needs "_AlbedoColor" as well as the fade and dither features.
    const std::string& name = Require(material.shader).name;
    return name == "Shader Graphs/CorvaneCustomLit" || name == "Shader Graphs/CorvaneUnlit" ||
           name == "Shader Graphs/CorvaneStandard";
}

}  // namespace Corvane::Tumbra2
