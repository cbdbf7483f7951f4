#pragma once

#include "framework/Singleton.h"
#include "framework/utility/Helpers.h"
#include "level/maps/TmsXml.h"
#include "level/maps/assets/TmsAsset.h"

#include <unordered_map>

namespace Corvane::Tumbra2 {

/// Turns the short paths in a map's records into textures, meshes, materials, sounds and scripts.
/// What it builds is shared by all who ask for it. What cannot be had is logged, and is null.
class CustomMapAssetManager final : public Singleton<CustomMapAssetManager> {
public:
    int assetsPackageVersion = 0;
    std::string editorVersion;  ///< Of the editor that wrote the map.
    std::shared_ptr<Template> lightTemplate;
    std::shared_ptr<Template> itemTemplate;
    std::shared_ptr<Mesh> defaultMesh;  ///< Of scripted roads.

    // Of the player map; empty for a built-in level.
    std::optional<TME::TmsXml> tmsXml;
    OrderedMap<std::string, TME::TmsAsset> assets;  ///< By short path.
    std::string customMapSteamId;
    std::string mapGuid;

    static void Describe(Contract<CustomMapAssetManager>& contract);

    /// The folder of the built-in assets, such as "V1".
    std::string AssetsPackageVersionString() const { return fmt::format("V{}", assetsPackageVersion); }

    /// Null when there is none. A link that would leave the content folders throws.
    template <Resource T>
    std::shared_ptr<T> LoadBuiltIn(const std::string& link) const
    {
        return LoadResourcesUtil::LoadResources<T>(AssetsPackageVersionString() + "/" + link);
    }

    const TME::TmsAsset* LoadAsset(const std::string& assetShortPath) const;
    /// A `readable` texture is the caller's own. Once a payload is forced to be linear, it stays so.
    std::shared_ptr<Texture> GetTexture(const std::string& assetShortPath, int maxSize, bool readable,
                                        bool forceLinear);
    std::shared_ptr<Mesh> GetMesh(const std::string& assetShortPath);
    std::shared_ptr<Material> GetMaterial(const std::string& assetShortPath);
    std::shared_ptr<AudioClip> GetAudio(const std::string& assetShortPath);
    /// Empty when there is none.
    std::string GetScript(const std::string& assetShortPath) const;

    /// A new, see-through copy; the material itself where its shader has no opacity.
    static std::shared_ptr<Material> GetOpacityMaterial(const std::shared_ptr<Material>& originMaterial, float opacity);
    /// Whether it is drawn by one of the game's lit or unlit surface shaders.
    static bool HasSurfaceShader(const Material& material);

private:
    template <class T>
    using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;

    Cache<Material> _sceneSharedMaterials;
    Cache<Mesh> _sceneSharedMeshes;
    Cache<Texture> _sceneSharedTextures;
    Cache<AudioClip> _sceneSharedAudios;
};

}  // namespace Corvane::Tumbra2
