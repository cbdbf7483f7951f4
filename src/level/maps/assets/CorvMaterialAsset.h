#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class Material;
}

namespace Corvane::TME {

/// A material as an asset pack holds it. Its textures are short paths; an empty one is no texture.
struct CorvMaterialAsset {
    enum class MaterialType { PhysicallyBased, Unlit, Decal };
    enum class MaterialTransparencyType { Opaque, AlphaClip, AlphaBlend };

    MaterialType materialType = MaterialType::PhysicallyBased;
    std::string albedo;
    std::string emission;
    std::string normal;
    std::string mask;
    Color albedoColor = Color::White;
    Color emissionColor = Color::Black;
    float emissionIntensity = 1;
    float emissionIntensityMin = 0;
    float emissionTwinkleSpeed = 0;
    float metallic = 0.2f;
    float smoothness = 0.35f;
    float ao = 0;
    float normalScale = 1;

    // How snow and rain lie on it.
    bool overlayTrack = true;
    float overlayNoiseScale = 0.5f;
    float overlayNoiseBlend = 0.5f;
    float overlayClamp = 0.5f;
    float overlayProjection = 0.5f;
    float overlayOffset = 0.5f;
    float wetnessClamp = 1;
    float wetnessOffset = 1;
    float wetnessSmoothnessMultiplier = 1;

    Vector2 tilingScale{1};
    Vector2 tilingOffset;
    Vector2 tilingSpeed;
    bool globalUV = false;  ///< Textures are projected along the world's axes.
    float globalUVTile = 1;
    float globalUVBlend = 1;
    // What is projected from above; the main texture where one is empty.
    std::string topAlbedo;
    std::string topNormal;
    std::string topMask;

    MaterialTransparencyType transparencyType = MaterialTransparencyType::Opaque;
    bool transparencyDither = false;
    float alphaClipThreshold = 0.5f;

    // Of a decal.
    bool affectAlbedo = true;
    bool affectNormal = true;
    bool affectMetal = true;
    bool affectAo = true;
    bool affectSmoothness = true;
    bool affectEmission = true;
    int drawOrder = 0;

    // These three throw for a `materialType` that names no kind.
    static std::shared_ptr<Material> CreateMaterial(const CorvMaterialAsset& asset);
    /// Changes the shader as well as the values.
    static void EditMaterial(const CorvMaterialAsset& asset, Material& material);
    static void SetMaterialValue(const CorvMaterialAsset& asset, Material& material);

    /// Without the top ones.
    std::vector<std::string> GetTextureAssetsPath() const;

    static void Describe(Contract<CorvMaterialAsset>& contract);
    friend void Describe(EnumContract<MaterialType>& contract)
    {
        contract.Values({"PhysicallyBased", "Unlit", "Decal"});
    }
    friend void Describe(EnumContract<MaterialTransparencyType>& contract)
    {
        contract.Values({"Opaque", "AlphaClip", "AlphaBlend"});
    }
};

}  // namespace Corvane::TME
