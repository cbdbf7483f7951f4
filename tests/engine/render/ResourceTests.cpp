/*
 * Checks the data that drawing relies on: meshes built from recipes, terrain, image files,
 * materials and video. Mesh and image tests call the loaders directly and compare numbers, while
 * material and video tests load objects into a stage and read back their state and the error log.
 * Damaged input is part of each topic: direct loads must throw a DataError, and a behaviour with a
 * broken file must log an error instead.
 */
#include "Studio.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/objects/Terrain.h"
#include "engine/render/video/VideoPlayer.h"

namespace Corvane::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

/// Negative for a mesh that is inside out, and wrong for one with a hole.
float EnclosedVolume(const Mesh& mesh)
{
    const std::vector<int> indices = mesh.AllIndices();
    // The shift keeps faces off planes through the origin. Such a face adds no volume, so without
    // the shift its absence would go unnoticed.
    const auto corner = [&](std::size_t i) { return mesh.vertices.at(indices[i]) + Vector3(1, 2, 3); };
    float volume = 0;
    // Adds the signed volume of the tetrahedron between the origin and each triangle. On a closed
    // mesh the parts outside the solid cancel out.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshRecipe, SolidsAreClosedAndFaceOutward)
{
    // The volumes are worked out by hand: the cone is Pi * 3 / 3, the lathe 4 Pi + Pi, and the
    // extrusion an area of 3 times 2. The torus tube has radius 0.5 and, with twelve sides, an
    // area of 0.75, times 4 Pi of length. In the last, 3 * 2 + 1 unit boxes count in full even
    // where they overlap.
    const std::pair<std::string_view, float> cases[] = {
        {R"({"shape": "Box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "Box", "size": [1, 2, 3], "bevel": 0.05, "scale": [-1, 1, 1]})", 6},
        {R"({"shape": "Sphere", "radius": 1, "segments": 64, "isFaceted": true})", 4 * Pi / 3},
        {R"({"shape": "Rock", "radius": 1, "roughness": 0, "segments": 64})", 4 * Pi / 3},
        {R"({"shape": "Cylinder", "radius": 1, "topRadius": 0, "height": 3, "segments": 64})", Pi},
        {R"({"shape": "Torus", "radius": 2, "thickness": 1, "segments": 64})", 3 * Pi},  // Its tube has twelve sides.
        {R"({"shape": "Lathe", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "segments": 64})", 5 * Pi},
        {R"({"shape": "Extrusion", "thickness": 2, "bevel": 0.02, "points": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,0]]})",
         6},
        {R"([{"shape": "Box", "around": 3, "repeat": 2}, {"mesh": {"shape": "Box"}, "subMesh": 2}])", 7}};
    for (const auto& [recipe, volume] : cases)
        EXPECT_NEAR(EnclosedVolume(*Mesh::FromDocument(Json::Parse(recipe))), volume, volume * 0.01f) << recipe;
}

TEST(MeshRecipe, PartsKeepTheirSlotsAndPlaces)
{
    const auto mesh = Mesh::FromDocument(Json::Parse(R"([
        {"parts": [{"shape": "Plane", "subMesh": 2}], "position": [3, 0, 0], "around": 2},
        {"shape": "Box", "repeat": 3, "step": [0, 2, 0]}])"));
    // Three boxes of 36 indices go to slot 0 and two planes of 6 to slot 2. Slot 1 stays as an
    // empty entry so that slot 2 keeps its number.
    EXPECT_THAT(mesh->subMeshes, ElementsAre(::testing::SizeIs(3 * 36), IsEmpty(), ::testing::SizeIs(2 * 6)));
    // The second plane is half a turn round, at x = -3, and reaches 0.5 further. The boxes stand
    // at heights 0, 2 and 4, so the top is at 4.5.
    EXPECT_NEAR(mesh->ComputeBounds().min.x, -3.5f, 1e-4f);
    EXPECT_NEAR(mesh->ComputeBounds().max.y, 4.5f, 1e-4f);

    // The last recipe has valid fields, but asks for 256 * 256 = 65536 spheres.
    for (const char* bad : {R"({"shape": "Sphere", "segments": 0})", R"({"shape": "Lathe"})", R"({"subMesh": -1})",
                            R"({"shape": "Sphere", "around": 256, "repeat": 256})"})
        EXPECT_THROW(Mesh::FromDocument(Json::Parse(bad)), DataError) << bad;
}

TEST(Terrain, MeshFollowsTheHeightsRowByRow)
{
    // Two samples a side over 3 by 4, with heights as fractions of 10. x runs fastest, so the
    // second height, 0.5, belongs to (3, 5, 0).
    const Mesh mesh = TerrainData{2, {3, 10, 4}, {0, 0.5f, 0, 0}}.ToMesh();
    EXPECT_THAT(mesh.vertices, ElementsAre(Vector3(0), Vector3(3, 5, 0), Vector3(0, 0, 4), Vector3(3, 0, 4)));
    EXPECT_GT(mesh.normals[0].y, 0);
}

TEST(Image, ReadsBackWhatItWritesAndRefusesWhatIsDamaged)
{
    Image image(3, 2, PixelFormat::RgbaFloat);
    image.SetPixel(2, 0, {7.5f, 0, 1, 1});
    const std::string exr = image.EncodeExr();
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(exr).GetPixel(2, 0), (Color{7.5f, 0, 1, 1}));
    // PNG cannot hold 7.5, so the channel is limited to 1, while EXR above keeps it.
    EXPECT_EQ(Image::Decode(png).GetPixel(2, 0), (Color{1, 0, 1, 1}));
    EXPECT_EQ(Image::Decode(png).GetPixel(2, 1), Color::Clear);

    // Files cut off early, an EXR lacking just its last 20 bytes, and an empty one.
    for (const std::string& file :
         {png.substr(0, 50), exr.substr(0, 50), exr.substr(0, exr.size() - 20), std::string()})
        EXPECT_THROW(Image::Decode(file), DataError);
    EXPECT_THROW(Image(16384, 16384), DataError);
}

TEST(Material, CopiesLeaveTheSharedOneAloneAndMistakesAreNamed)
{
    RenderStage test;
    test.Load(R"({"name": "A", "behaviours": {"MeshRenderer": {"materials": ["Materials/Steel"]}}})");
    MeshRenderer& renderer = test.Object("A").Get<MeshRenderer>();
    Material& own = renderer.OwnMaterial();
    own.SetColor("_AlbedoColor", own.GetColor("_AlbedoColor").WithAlpha(0.5f));
    // The first call makes the copy; later ones must return that same copy, or the changes made to
    // it would be lost.
    EXPECT_EQ(&renderer.OwnMaterial(), &own);
    EXPECT_TRUE(own.IsTransparent());
    EXPECT_EQ(Resources::Load<Material>("Materials/Steel")->GetColor("_AlbedoColor"), Color::White);

    test.content.Write("Materials/Typo.json", R"({"_Smoothnes": 1})");
    EXPECT_THAT([] { Resources::Load<Material>("Materials/Typo"); },
                ThrowsMessage<DataError>(HasSubstr("Materials/Typo.json: _Smoothnes")));
}

TEST(Material, EveryShippedOneDraws)
{
    Studio studio;
    studio.test.Load(R"({"behaviours": {"SceneCamera": {}, "MeshRenderer": {"mesh": {"shape": "Plane"}}}})");
    for (const std::string& path : Resources::List("Materials", ".json")) {
        // The scene has a single renderer, which takes each material in turn. Errors gather in the
        // log and are checked once after the loop.
        MeshRenderer::All()[0]->materials = {Resources::Load<Material>(path)};
        studio.graphics.DrawFrame();
    }
    EXPECT_THAT(studio.test.log.errors, IsEmpty());
}

TEST(Video, PlaysOntoItsTextureToTheEnd)
{
    RenderStage test;
    // The first 100 bytes of a good video, written before the scene that uses it is loaded.
    test.content.Write("Videos/Torn.ogv", Resources::ReadFile("Videos/Logo", ".ogv").substr(0, 100));
    test.Load(R"({"name": "Logo", "behaviours": {"VideoPlayer": {"video": "Videos/Logo", "target": {"name": "Logo"}}}},
                 {"name": "Torn", "behaviours": {"VideoPlayer": {"video": "Videos/Torn"}}})");
    EXPECT_FALSE(test.Object("Torn").Get<VideoPlayer>().IsPrepared());
    EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("Videos/Torn")));

    VideoPlayer& player = test.Object("Logo").Get<VideoPlayer>();
    player.Play();
    test.RunFrames(1);
    // A copy of the pixels, kept to compare with the texture after it has moved on.
    const Image first = player.target->Pixels();
    EXPECT_EQ(first.Width(), 640);
    // Three seconds in, the video is still running; two more take it past its end.
    test.RunFrames(30, 0.1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(std::ranges::equal(first.Bytes(), player.target->Pixels().Bytes()));
    test.RunFrames(20, 0.1);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Corvane::Engine
