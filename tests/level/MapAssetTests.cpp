/*
 * Sends textures, meshes, sounds and materials through the stored form of an asset pack and checks
 * what the asset manager hands back by path. The fixture's Ship writes into the table of the same
 * manager that the getters read, so an asset must be shipped before it is fetched, and a
 * material's textures before the material. Asset kinds, scaling and the checks on mesh payloads
 * are tested directly, without the manager.
 */
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/serial/BinaryForm.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/assets/Asset.h"
#include "level/maps/assets/CorvAssetSerialization.h"
#include "support/TestLevel.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

namespace Corvane::TME {
namespace {

using namespace CorvAssetSerialization;
using namespace Testing;
using testing::ElementsAre;

/// No two pixels are alike.
std::shared_ptr<Texture> Ramp(int width, int height, PixelFormat format = PixelFormat::Rgba8, float brightness = 1)
{
    Image image(width, height, format);
    // The product with the float brightness comes first, so the division is not an integer one
    // that would give 0. With brightness 1000 and width 7, red climbs to 1000 * 6 / 7 = 857, far
    // above what an 8-bit channel can hold.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, {brightness * x / width, brightness * y / height, 0.2f, 0.6f});
    return std::make_shared<Texture>(std::move(image));
}

Mesh TwoSidedTriangle()
{
    Mesh mesh{.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, .uvs = {{0, 0}, {0, 1}, {1, 0}}, .subMeshes = {{0, 1, 2}}};
    // Tangents are worked out while the front face is alone. The back face added next uses the
    // same three vertices in reverse order and so has no part in them.
    mesh.RecalculateTangents();
    mesh.subMeshes.push_back({2, 1, 0});
    return mesh;
}

std::pair<int, int> SizeOf(const std::shared_ptr<Texture>& texture)
{
    // Braces evaluate from left to right, so Require gets the pointer before it is dereferenced
    // for the height.
    return {Require(texture).Width(), texture->Height()};
}

class MapAssets : public testing::Test {
protected:
    /// The payload reaches the asset table through the stored form of a pack.
    template <class Data, class Payload>
    void Ship(const std::string& path, Payload Data::* member, const Payload& payload)
    {
        auto data = std::make_shared<Data>();
        (*data).*member = payload;
        const TmsAssetPack pack{.assets = {{path, {.assetData = data}}}};
        // The table receives what was read back, not data itself, so a member that the binary form
        // dropped would show up as a difference in the tests.
        manager.assets[path] = FromBinary<TmsAssetPack>(ToBinary(pack)).assets.At(path);
    }

    void Ship(const std::string& path, const Texture& texture)
    {
        Ship(path, &AssetTextureData::textureAsset, *GetTextureAsset(&texture, false));
    }

    // Members are initialised in the order of declaration, so the level must stay above the
    // manager: Instance() is asked for only once the level exists.
    TestLevel level;
    CustomMapAssetManager& manager = *CustomMapAssetManager::Instance();
};

TEST_F(MapAssets, TexturesComeBackPixelForPixel)
{
    // The 8-bit ramp must be stored as PNG. The float ramp needs a format with another signature,
    // and its brightness of 1000 shows that values above 1 are not clipped.
    const std::pair<std::shared_ptr<Texture>, std::string> cases[] = {
        {Ramp(7, 5), "\x89PNG"}, {Ramp(7, 5, PixelFormat::RgbaFloat, 1000), "\x76\x2f\x31\x01"}};
    for (const auto& [original, signature] : cases) {
        original->filter = TextureFilter::Point;
        const FileBytes file = GetTextureAsset(original.get(), false)->data;
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), signature);

        // The table grows by one entry with each pass, so the second ramp gets a path of its own
        // and cannot be answered with the first texture.
        const std::string path = fmt::format("Ramp{}", manager.assets.size());
        Ship(path, *original);
        // The limit equals the longer side, so nothing is scaled and the bytes can be compared one
        // by one.
        const auto texture = manager.GetTexture(path, 7, false, false);
        EXPECT_EQ(SizeOf(texture), std::pair(7, 5));
        EXPECT_TRUE(std::ranges::equal(texture->Pixels().Bytes(), original->Pixels().Bytes()));
        EXPECT_EQ(texture->filter, TextureFilter::Point);
    }
}

TEST_F(MapAssets, TexturesAreSqueezedToTheirLimitAndShared)
{
    const auto original = Ramp(16, 4);
    Ship("Wide", *original);
    const auto squeezed = manager.GetTexture("Wide", 8, false, false);
    EXPECT_EQ(SizeOf(squeezed), std::pair(8, 4));
    // Only the side above the limit shrinks, so 16 by 4 becomes 8 by 4 and the proportions change.
    // Column 3 is taken from column 3 * 16 / 8 = 6 without blending.
    EXPECT_EQ(squeezed->Pixels().GetPixel(3, 1), original->Pixels().GetPixel(6, 1));
    EXPECT_FALSE(squeezed->isLinear);

    EXPECT_EQ(manager.GetTexture("Wide", 8, false, false), squeezed);
    // With the third argument set, each call makes a texture of its own. Both results live until
    // the end of the statement, so their addresses cannot match by reuse.
    EXPECT_NE(manager.GetTexture("Wide", 8, true, false), manager.GetTexture("Wide", 8, true, false));
    EXPECT_TRUE(manager.GetTexture("Wide", 8, false, true)->isLinear);
    EXPECT_TRUE(manager.GetTexture("Wide", 16, false, false)->isLinear);
}

TEST(Asset, EachKindHasItsExtensionAndFolderAndAnyOtherValueIsAnError)
{
    // Plain ints let the table hold 7 and -1, which lie outside the known kinds. They must give
    // the error names instead of throwing.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {{0, "scene", "Scenes"},
                                                                         {2, "tex", "Textures"},
                                                                         {6, "js", "Scripts"},
                                                                         {7, "error", "Error"},
                                                                         {-1, "error", "Error"}};
    for (const auto& [value, extension, folder] : cases) {
        Asset asset;
        asset.assetType = static_cast<Asset::AssetType>(value);
        EXPECT_EQ(asset.GetExtension(), extension) << value;
        EXPECT_EQ(asset.GetFolderName(), folder) << value;
    }
}

TEST(ScaleDown, KeepsTheProportions)
{
    // The longer side becomes the limit and the other one is rounded: 222 * 100 / 333 = 66.67
    // gives 67.
    EXPECT_EQ(SizeOf(ScaleDown(Ramp(333, 222), 100)), std::pair(100, 67));
    EXPECT_EQ(SizeOf(ScaleDown(Ramp(60, 100), 50)), std::pair(30, 50));
    EXPECT_EQ(SizeOf(ScaleDown(Ramp(20, 10), 5)), std::pair(5, 2));  // A tie goes to the even side.
    // 1 * 10 / 100 = 0.1 would round to a texture without rows, so the short side is held at 1.
    EXPECT_EQ(SizeOf(ScaleDown(Ramp(100, 1), 10)), std::pair(10, 1));
    const auto fitting = Ramp(64, 48);
    // A texture that already fits comes back as the same object, not as a copy, so changing the
    // result changes the source too.
    EXPECT_EQ(ScaleDown(fitting, 64), fitting);
}

TEST_F(MapAssets, AMeshComesBackWithItsSubMeshes)
{
    const Mesh original = TwoSidedTriangle();
    Ship("Sail", &AssetMeshData::meshAsset, GetMeshAsset(original));
    // The returned pointer is gone after this statement. The reference relies on the manager
    // keeping the mesh, which the pointer comparison below confirms.
    const Mesh& mesh = Require(manager.GetMesh("Sail"));
    EXPECT_EQ(std::tie(mesh.vertices, mesh.normals, mesh.tangents, mesh.uvs, mesh.subMeshes),
              std::tie(original.vertices, original.normals, original.tangents, original.uvs, original.subMeshes));
    EXPECT_EQ(manager.GetMesh("Sail").get(), &mesh);
    EXPECT_EQ(manager.GetScript("Sail"), "");
}

TEST(MeshPayload, MustFitItsVertices)
{
    // Each entry breaks one rule of a good payload. With three vertices, 3 is the first index
    // outside the mesh, and a start at the largest int would overflow if the count were simply
    // added to it.
    void (*const faults[])(CorvMeshAsset&) = {
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[1].subMeshTriangles[0] = 3; },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[0].indices[0] = -1; },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[0].indexStart = -3; },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[1].indexStart = std::numeric_limits<int>::max(); },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[1].indexCount = 6; },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[1].indexCount = 2; },
        [](CorvMeshAsset& mesh) { mesh.subMeshDescriptors[0].indexCount = 6; },
        [](CorvMeshAsset& mesh) { mesh.normals.pop_back(); }};
    for (const auto& spoil : faults) {
        CorvMeshAsset asset = GetMeshAsset(TwoSidedTriangle());
        spoil(asset);
        // The loop variable has to be a reference: its distance from the start of the array is the
        // number of the failing case.
        EXPECT_THROW(asset.ToMesh(), DataError) << &spoil - faults;
    }

    const LogCapture log;
    // Exactly 100,000 vertices are still accepted. One more gives null and a log line, not the
    // DataError that the malformed payloads above cause.
    EXPECT_TRUE(CorvMeshAsset{std::vector<Vector3>(100'000)}.ToMesh());
    EXPECT_FALSE(CorvMeshAsset{std::vector<Vector3>(100'001)}.ToMesh());
    EXPECT_THAT(log.lines, ElementsAre("vertices: 100001 STOP"));
}

TEST_F(MapAssets, ASoundComesBack)
{
    const std::string file = MakeTone()->Bytes();
    Ship("Beep", &AssetAudioData::audioAsset, {{file.begin(), file.end()}});
    const AudioClip& clip = Require(manager.GetAudio("Beep"));
    EXPECT_NEAR(clip.Length(), 1, 0.01f);
    EXPECT_EQ(clip.name, "CustomAssets_Beep");
    EXPECT_EQ(manager.GetAudio("Beep").get(), &clip);
}

TEST_F(MapAssets, AMaterialTakesTheShaderAndValuesOfItsType)
{
    // The two textures differ in size, so the sizes checked below tell which one landed in which
    // slot.
    Ship("Paint", *Ramp(2, 2));
    Ship("Bumps", *Ramp(4, 4));
    auto asset = FromJson<CorvMaterialAsset>(Json::Parse(R"({"albedo": "Paint", "normal": "Bumps", "emission": "Paint",
        "metallic": 0.7, "tilingScale": [2, 3], "tilingOffset": [4, 5], "transparencyType": "AlphaClip",
        "transparencyDither": true, "affectMetal": false, "drawOrder": -7})"));
    Ship("Wall", &AssetMaterialData::corvMaterialAsset, asset);
    Material& material = Require(manager.GetMaterial("Wall"));
    EXPECT_EQ(manager.GetMaterial("Wall").get(), &material);
    EXPECT_EQ(material.shader->name, "Shader Graphs/CorvaneCustomLit");
    EXPECT_EQ(SizeOf(material.GetTexture("_TopAlbedo")), std::pair(2, 2));
    EXPECT_TRUE(Require(material.GetTexture("_Normal")).isLinear);
    EXPECT_FALSE(material.GetTexture("_Mask"));
    EXPECT_EQ(material.GetFloat("_Metallic"), 0.7f);
    // Scale and offset share one vector: the scale (2, 3) fills x and y, the offset (4, 5) fills z
    // and w.
    EXPECT_EQ(material.GetVector("_TilingOffset"), Vector4(2, 3, 4, 5));
    EXPECT_TRUE(material.IsKeywordOn("_DITHER"));

    asset.materialType = CorvMaterialAsset::MaterialType::Unlit;
    asset.transparencyType = CorvMaterialAsset::MaterialTransparencyType::AlphaBlend;
    // The material is changed in place, shader included. Dithering is still set in the record, but
    // the keyword goes off with alpha blending.
    CorvMaterialAsset::EditMaterial(asset, material);
    EXPECT_EQ(material.shader->name, "Shader Graphs/CorvaneUnlit");
    EXPECT_EQ(SizeOf(material.GetTexture("_Emission")), std::pair(2, 2));
    EXPECT_FALSE(material.IsKeywordOn("_DITHER"));

    asset.materialType = CorvMaterialAsset::MaterialType::Decal;
    CorvMaterialAsset::EditMaterial(asset, material);
    EXPECT_EQ(material.GetFloat("_AffectMetal"), 0);
    EXPECT_EQ(material.GetFloat("_DrawOrder"), -7);

    asset.materialType = CorvMaterialAsset::MaterialType{3};
    EXPECT_THROW(CorvMaterialAsset::CreateMaterial(asset), OutOfRangeError);
    EXPECT_THAT(level.log.errors, ElementsAre());
}

TEST_F(MapAssets, WhatIsDamagedOrMissingIsLoggedAndNull)
{
    Ship("Torn", &AssetTextureData::textureAsset, {.width = 1, .height = 1, .data = {1, 2, 3}});
    Ship("Noise", &AssetAudioData::audioAsset, {{1, 2, 3}});
    // Whatever shipping has logged is dropped, so the list below holds the lines of the four
    // fetches alone.
    level.log.lines.clear();
    EXPECT_FALSE(manager.GetTexture("Torn", 64, false, false));
    EXPECT_FALSE(manager.GetAudio("Noise"));
    // The path exists but holds a texture, so the sound getter finds no data of its own kind. The
    // lost material below logs two lines, one from the lookup and one from the getter.
    EXPECT_FALSE(manager.GetAudio("Torn"));
    EXPECT_FALSE(manager.GetMaterial("Lost"));
    EXPECT_THAT(level.log.lines,
                ElementsAre("Get Texture Torn Error!", "Get Audio Noise Error!", "Asset Audio DataTorn is null!",
                            "Asset cannot find! [Lost]", "Asset is null [Lost]"));

    // A link that leads out of its folder throws, while the damaged and missing assets above are
    // logged and come back as null.
    manager.assets["Spy"] = {.isBuiltInAsset = true, .builtInAssetLink = "../../secret"};
    EXPECT_THROW(manager.GetTexture("Spy", 64, false, false), Error);
}

}  // namespace
}  // namespace Corvane::TME
