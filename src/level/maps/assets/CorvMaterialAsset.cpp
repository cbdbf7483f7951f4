/*
 * Turns a material record into a new engine material, or writes it over an existing one. The
 * record's `materialType` picks a table row that pairs a shader name with the function that fills
 * that shader's properties. Creating and editing both settle the shader first and then pass
 * through `SetMaterialValue` for the values. The rest collects the record's main texture paths and
 * names its stored members.
 */
#include "level/maps/assets/CorvMaterialAsset.h"

#include "engine/core/Log.h"
#include "engine/render/resources/Material.h"
#include "level/maps/assets/MaterialAppliers.h"

namespace Corvane::TME {
namespace {

struct MaterialKind {
    std::string_view shaderName;
    void (*apply)(const CorvMaterialAsset&, Material&);
};

const MaterialKind& KindOf(const CorvMaterialAsset& asset)
{
    // Rows follow the order of `MaterialType`, so Decal, with value 2, takes the third. The table
    // is static because a reference into it is returned, which would dangle if the table ended
    // with the call.
    static constexpr MaterialKind ByType[] = {
        {"Shader Graphs/CorvaneCustomLit", &MaterialPhysicallyBased::ApplyToMaterial},
        {"Shader Graphs/CorvaneUnlit", &MaterialUnlit::ApplyToMaterial},
        {"Shader Graphs/CorvaneDecal", &MaterialDecal::ApplyToMaterial}};
    return At(ByType, asset.materialType, "materialType");
}

}  // namespace

std::shared_ptr<Material> CorvMaterialAsset::CreateMaterial(const CorvMaterialAsset& asset)
{
    // The type is looked up before the material is made, so a bad one throws with nothing built.
    auto material = std::make_shared<Material>(KindOf(asset).shaderName);
    SetMaterialValue(asset, *material);
    return material;
}

void CorvMaterialAsset::EditMaterial(const CorvMaterialAsset& asset, Material& material)
{
    // The lookup throws before the assignment, so a bad type leaves the material as it was. The
    // shader comes before the values because the values are written to properties of the new
    // shader.
    material.shader = Shader::Find(KindOf(asset).shaderName);
    SetMaterialValue(asset, material);
}

// Leaves the shader alone, so the material must already use the one that matches `materialType`.
void CorvMaterialAsset::SetMaterialValue(const CorvMaterialAsset& asset, Material& material)
{
    KindOf(asset).apply(asset, material);
}

// Paths come in the order albedo, normal, mask, emission, and one used twice is listed twice.
std::vector<std::string> CorvMaterialAsset::GetTextureAssetsPath() const
{
    std::vector<std::string> paths;
    // The path is added inside the argument of the log call, so removing the logging would leave
    // the result empty.
    for (const std::string& path : {albedo, normal, mask, emission})
        if (!path.empty())
            Log::Info("{}", paths.emplace_back(path));
    return paths;
}

void CorvMaterialAsset::Describe(Contract<CorvMaterialAsset>& contract)
{
    // The quoted names are separate from the C++ ones: renaming a field does not change the name
    // it is described under.
    contract.Member("materialType", &CorvMaterialAsset::materialType)
        .Member("albedo", &CorvMaterialAsset::albedo)
        .Member("emission", &CorvMaterialAsset::emission)
        .Member("normal", &CorvMaterialAsset::normal)
        .Member("mask", &CorvMaterialAsset::mask)
        .Member("albedoColor", &CorvMaterialAsset::albedoColor)
        .Member("emissionColor", &CorvMaterialAsset::emissionColor)
        .Member("emissionIntensity", &CorvMaterialAsset::emissionIntensity)
        .Member("emissionIntensityMin", &CorvMaterialAsset::emissionIntensityMin)
        .Member("emissionTwinkleSpeed", &CorvMaterialAsset::emissionTwinkleSpeed)
        .Member("metallic", &CorvMaterialAsset::metallic)
        .Member("smoothness", &CorvMaterialAsset::smoothness)
        .Member("ao", &CorvMaterialAsset::ao)
        .Member("normalScale", &CorvMaterialAsset::normalScale)
        .Member("overlayTrack", &CorvMaterialAsset::overlayTrack)
        .Member("overlayNoiseScale", &CorvMaterialAsset::overlayNoiseScale)
        .Member("overlayNoiseBlend", &CorvMaterialAsset::overlayNoiseBlend)
        .Member("overlayClamp", &CorvMaterialAsset::overlayClamp)
        .Member("overlayProjection", &CorvMaterialAsset::overlayProjection)
        .Member("overlayOffset", &CorvMaterialAsset::overlayOffset)
        .Member("wetnessClamp", &CorvMaterialAsset::wetnessClamp)
        .Member("wetnessOffset", &CorvMaterialAsset::wetnessOffset)
        .Member("wetnessSmoothnessMultiplier", &CorvMaterialAsset::wetnessSmoothnessMultiplier)
        .Member("tilingScale", &CorvMaterialAsset::tilingScale)
        .Member("tilingOffset", &CorvMaterialAsset::tilingOffset)
        .Member("tilingSpeed", &CorvMaterialAsset::tilingSpeed)
        .Member("globalUV", &CorvMaterialAsset::globalUV)
        .Member("globalUVTile", &CorvMaterialAsset::globalUVTile)
        .Member("globalUVBlend", &CorvMaterialAsset::globalUVBlend)
        .Member("topAlbedo", &CorvMaterialAsset::topAlbedo)
        .Member("topNormal", &CorvMaterialAsset::topNormal)
        .Member("topMask", &CorvMaterialAsset::topMask)
        .Member("transparencyType", &CorvMaterialAsset::transparencyType)
        .Member("transparencyDither", &CorvMaterialAsset::transparencyDither)
        .Member("alphaClipThreshold", &CorvMaterialAsset::alphaClipThreshold)
        .Member("affectAlbedo", &CorvMaterialAsset::affectAlbedo)
        .Member("affectNormal", &CorvMaterialAsset::affectNormal)
        .Member("affectMetal", &CorvMaterialAsset::affectMetal)
        .Member("affectAo", &CorvMaterialAsset::affectAo)
        .Member("affectSmoothness", &CorvMaterialAsset::affectSmoothness)
        .Member("affectEmission", &CorvMaterialAsset::affectEmission)
        .Member("drawOrder", &CorvMaterialAsset::drawOrder);
}

}  // namespace Corvane::TME
