/*
 * Copies a material record into the properties of the lit, unlit and decal shaders. The entry
 * points are put together from shared steps: colour and tiling go to all three, surface values to
 * lit and decal, projection and clipping to lit and unlit, weathering to lit alone. Texture paths
 * are looked up in the map's asset manager during the call. No step sets a shader, so the material
 * must already have the matching one.
 */
#include "level/maps/assets/MaterialAppliers.h"

#include "engine/render/resources/Material.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::TME {
namespace {

constexpr int LongestTextureSide = 8192;

// An empty path gives null without asking the manager, and callers still pass that null on to
// `SetTexture`.
std::shared_ptr<Texture> TextureAt(const std::string& path, bool isLinear = false)
{
    if (path.empty())
        return nullptr;
    return Tumbra2::CustomMapAssetManager::Instance()->GetTexture(path, LongestTextureSide, false, isLinear);
}

/// What all three shaders have.
void ApplyColorAndTiling(const CorvMaterialAsset& asset, Material& material)
{
    material.SetTexture("_Albedo", TextureAt(asset.albedo));
    material.SetColor("_AlbedoColor", asset.albedoColor);
    material.SetColor("_EmissionCol", asset.emissionColor);
    material.SetFloat("_EmissionIntensity", asset.emissionIntensity);
    // Two pairs share one vector: scale (2, 2) and offset (0.5, 0) become (2, 2, 0.5, 0).
    material.SetVector("_TilingOffset", {asset.tilingScale, asset.tilingOffset});
    material.SetVector("_TilingSpeed", {asset.tilingSpeed, 0, 0});
}

void ApplyLitSurface(const CorvMaterialAsset& asset, Material& material)
{
    // A normal map holds directions rather than colours, so it is requested as linear.
    material.SetTexture("_Normal", TextureAt(asset.normal, true));
    material.SetTexture("_Mask", TextureAt(asset.mask));
    material.SetFloat("_Metallic", asset.metallic);
    material.SetFloat("_Smoothness", asset.smoothness);
    material.SetFloat("_AO", asset.ao);
    material.SetFloat("_NormalScale", asset.normalScale);
}

void ApplyWeathering(const CorvMaterialAsset& asset, Material& material)
{
    material.SetKeyword("_SNOWTRACK_ON", asset.overlayTrack);
    material.SetFloat("_OverlayNoiseScale", asset.overlayNoiseScale);
    material.SetFloat("_OverlayNoiseBlend", asset.overlayNoiseBlend);
    material.SetFloat("_OverlayClamp", asset.overlayClamp);
    material.SetFloat("_OverlayProjectionValue", asset.overlayProjection);
    material.SetFloat("_OverlayOffset", asset.overlayOffset);
    material.SetFloat("_WetnessClamp", asset.wetnessClamp);
    material.SetFloat("_WetnessOffset", asset.wetnessOffset);
    material.SetFloat("_WetnessSmoothnessMultiplier", asset.wetnessSmoothnessMultiplier);
}

void ApplyProjectionAndClipping(const CorvMaterialAsset& asset, Material& material)
{
    material.SetKeyword("_TRIPLANAR", asset.globalUV);
    material.SetFloat("_TriplanarTile", asset.globalUVTile);
    material.SetFloat("_TriplanarBlend", asset.globalUVBlend);
    // Dithering goes with alpha clipping only: an Opaque or AlphaBlend record with
    // `transparencyDither` set still gets the keyword off. The threshold is written whatever the
    // type.
    const bool isClipped = asset.transparencyType == CorvMaterialAsset::MaterialTransparencyType::AlphaClip;
    material.SetKeyword("_DITHER", isClipped && asset.transparencyDither);
    material.SetFloat("_AlphaClipThreshold", asset.alphaClipThreshold);
}

}  // namespace

void MaterialPhysicallyBased::ApplyToMaterial(const CorvMaterialAsset& asset, Material& material)
{
    ApplyColorAndTiling(asset, material);
    ApplyLitSurface(asset, material);
    ApplyWeathering(asset, material);
    ApplyProjectionAndClipping(asset, material);
    // The fallback chooses between paths, before any lookup. A top path that is set but yields no
    // texture does not fall back to the main one.
    material.SetTexture("_TopAlbedo", TextureAt(asset.topAlbedo.empty() ? asset.albedo : asset.topAlbedo));
    material.SetTexture("_TopNormal", TextureAt(asset.topNormal.empty() ? asset.normal : asset.topNormal));
    material.SetTexture("_TopMask", TextureAt(asset.topMask.empty() ? asset.mask : asset.topMask));
}

void MaterialUnlit::ApplyToMaterial(const CorvMaterialAsset& asset, Material& material)
{
    ApplyColorAndTiling(asset, material);
    // Only this shader is given an emission texture; the other two get just the colour and
    // intensity.
    material.SetTexture("_Emission", TextureAt(asset.emission));
    material.SetFloat("_EmissionIntensityMin", asset.emissionIntensityMin);
    material.SetFloat("_EmissionTwinkleSpeed", asset.emissionTwinkleSpeed);
    ApplyProjectionAndClipping(asset, material);
}

void MaterialDecal::ApplyToMaterial(const CorvMaterialAsset& asset, Material& material)
{
    ApplyColorAndTiling(asset, material);
    ApplyLitSurface(asset, material);
    // The flags are passed as floats, 1 for true and 0 for false.
    material.SetFloat("_AffectAlbedo", asset.affectAlbedo);
    material.SetFloat("_AffectNormal", asset.affectNormal);
    material.SetFloat("_AffectMetal", asset.affectMetal);
    material.SetFloat("_AffectSmoothness", asset.affectSmoothness);
    material.SetFloat("_AffectEmission", asset.affectEmission);
    // A float holds whole numbers exactly up to 16777216, so draw orders within that range stay
    // distinct.
    material.SetFloat("_DrawOrder", static_cast<float>(asset.drawOrder));
}

}  // namespace Corvane::TME
