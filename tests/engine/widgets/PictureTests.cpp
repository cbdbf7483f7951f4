/*
 * Checks the mesh a Picture builds for its fill, border and tile settings, and then the pixels
 * that come of it on a screen. MeshOf rebuilds a one-object scene from JSON and takes the first
 * mesh of its picture. CoverageOf boils a mesh down to area and centroid, so the fill cases hold
 * however the shape is cut into triangles. The last test goes through Graphics instead and reads
 * single pixels of a captured image.
 */
#include "engine/render/Graphics.h"
#include "engine/widgets/graphics/Picture.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using Testing::TestScreen;

/// The mesh of a square picture of a 10 by 10 sprite, with its lower left corner at the origin.
WidgetMesh MeshOf(TestScreen& screen, std::string_view fields, Sprite sprite = {}, float side = 100)
{
    // One screen serves many cases, so the earlier P has to go before the next is looked up by
    // name.
    screen.stage.Clear();
    screen.Show(fmt::format(
        R"({{"name": "P", "behaviours": {{"Rect": {{"size": {}, "pivot": 0}}, "Picture": {{{}}}}}}})", side, fields));
    auto& picture = screen.Object("P").Get<Picture>();
    // The texture is put in here, so a caller's sprite needs to carry just its border or its
    // repeats.
    sprite.texture = std::make_shared<Texture>(Image(10, 10));
    picture.sprite = std::make_shared<Sprite>(sprite);
    const WidgetMeshes meshes = picture.Meshes();
    // A picture that draws nothing gives an empty mesh, which CoverageOf turns into an area of 0.
    return meshes.empty() ? WidgetMesh() : meshes.front();
}

struct Coverage {
    float area = 0;
    Vector2 centroid;
};

// Sums the triangles without regard to overlap: a part drawn twice counts twice and shows up as
// surplus area.
Coverage CoverageOf(const WidgetMesh& mesh)
{
    Coverage coverage;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return Vector3(mesh.vertices[mesh.indices[i + n]].position, 0); };
        // Half the length of the cross product, which is the same for either winding.
        const float area = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        coverage.area += area;
        // The middle of a triangle is the sum of its corners over 3, weighted here by its area.
        coverage.centroid += Vector2(corner(0) + corner(1) + corner(2)) * (area / 3);
    }
    // Keeps an empty mesh from dividing by zero. An area below 1 pulls the centroid towards the
    // origin instead.
    coverage.centroid /= std::max(coverage.area, 1.0f);
    return coverage;
}

TEST(Picture, FillsCoverTheirShareOnTheRightSide)
{
    // A share of 0.2 from origin 1 is a strip 20 wide on the right: area 2000, middle at x = 90. A
    // share of 0.0005 would be 5 units, beyond the tolerance of 1, so it must draw next to
    // nothing. Half of Radial90 is the triangle (0, 0), (0, 100), (100, 100), whose middle is
    // (33.33, 66.67).
    const std::pair<std::string_view, Coverage> cases[] = {
        {R"("fillAmount": 0.0005)", {0, {0, 0}}},
        {R"("fillAmount": 0.2, "fillOrigin": 1)", {2000, {90, 50}}},
        {R"("fillAmount": 0.2, "fillMethod": "Vertical")", {2000, {50, 10}}},
        {R"("fillAmount": 0.5, "fillMethod": "Radial90")", {5000, {33.33, 66.67}}},
        {R"("fillAmount": 0.5, "fillMethod": "Radial90", "fillClockwise": false)", {5000, {66.67, 33.33}}},
        {R"("fillAmount": 0.5, "fillMethod": "Radial180")", {5000, {25, 50}}},
        {R"("fillAmount": 0.25, "fillMethod": "Radial360")", {2500, {25, 25}}},
        {R"("fillAmount": 0.125, "fillMethod": "Radial360", "fillOrigin": 2)", {1250, {66.67, 83.33}}},
        {R"("fillAmount": 0.083333, "fillMethod": "Radial360", "fillOrigin": 2)",
         {721.7, {59.62, 83.33}}},  // 30 degrees.
        {R"("fillAmount": 1, "fillMethod": "Radial360")", {10000, {50, 50}}}};
    TestScreen screen;
    for (const auto& [fields, expected] : cases) {
        const Coverage coverage = CoverageOf(MeshOf(screen, fmt::format(R"("type": "Filled", {})", fields)));
        EXPECT_NEAR(coverage.area, expected.area, 1) << fields;
        EXPECT_LT(glm::distance(coverage.centroid, expected.centroid), 0.1) << fields;
    }
}

TEST(Picture, BordersKeepTheirSizeAndTilesAreCutAndLimited)
{
    TestScreen screen;
    const Sprite framed{.border = {2, 2, 2, 2}};
    const WidgetMesh frame = MeshOf(screen, R"("type": "Sliced", "fillCenter": false)", framed);
    EXPECT_EQ(frame.VertexCount(), 8 * 4);
    // What is left is a rim 2 wide: 10000 - 9216 = 784.
    EXPECT_NEAR(CoverageOf(frame).area, 100 * 100 - 96 * 96, 0.1);
    // A side of 3 has no room for borders of 2 + 2. Overlapping ones would add up to more than 9.
    EXPECT_NEAR(CoverageOf(MeshOf(screen, R"("type": "Sliced")", framed, 3)).area, 9, 0.01) << "Borders do not overlap";
    // A repeating sprite takes one quad whose far corner reads 100 / 10 = 10 repeats each way.
    EXPECT_EQ(MeshOf(screen, R"("type": "Tiled")").vertices.at(2).uv, Vector2(10, 10));

    // Without repeats each tile is a quad of its own. A side of 25 takes two whole tiles and a
    // half one, so 3 by 3, and the far corner of the last stops at 0.5.
    const WidgetMesh cut = MeshOf(screen, R"("type": "Tiled")", {.repeats = false}, 25);
    EXPECT_EQ(cut.VertexCount(), 9 * 4);
    EXPECT_EQ(cut.vertices.end()[-2].uv, Vector2(0.5f));

    // Nothing logged so far, so the one error counted below comes from the oversized picture.
    EXPECT_TRUE(screen.log.errors.empty());
    // The limit holds at 127 tiles a side, which is 64516 vertices; 128 a side would make 65536.
    EXPECT_EQ(MeshOf(screen, R"("type": "Tiled", "pixelsPerUnit": 10)", {.repeats = false}, 5000).VertexCount(),
              127 * 127 * 4);
    ASSERT_EQ(screen.log.errors.size(), 1u);
    EXPECT_TRUE(screen.log.errors[0].starts_with(R"(Too many sprite tiles on Image "P". The tile size)"));
}

TEST(Picture, ReachesTheScreenUprightRoundedClippedAndFaded)
{
    TestScreen screen({.display = DisplayMode::Offscreen, .size = {192, 108}});
    Graphics graphics;
    // Ten units make a pixel here. The red picture is a circle 40 pixels across in the top left,
    // and the green one reaches far beyond its clip of 20 pixels. The black picture behind them
    // makes faded green come out as 0.5.
    screen.Show(R"({"behaviours": {"Picture": {"color": "#000000"}}},
        {"behaviours": {"Rect": {"anchor": "TopLeft", "size": 400}, "Picture": {"color": "#ff0000", "radius": 200}}},
        {"behaviours": {"Rect": {"anchor": "BottomLeft", "size": 200}, "Clip": {}, "AlphaGroup": {"alpha": 0.5}},
         "children": [{"behaviours": {"Rect": {"margin": -200}, "Picture": {"color": "#00ff00"}}}]},
        {"behaviours": {"Rect": {"anchor": "Right", "size": 1000}, "Label": {"text": "上", "size": 1000, "bold": true}}})");
    const Image shot = graphics.CaptureScreen();

    EXPECT_NEAR(shot.GetPixel(20, 88).r, 1, 0.01);
    // 18 and 17 pixels from the middle of the circle, so about 24.8 away, past its radius of 20.
    EXPECT_NEAR(shot.GetPixel(2, 105).r, 0, 0.01) << "The corner is round";
    EXPECT_NEAR(shot.GetPixel(18, 18).g, 0.5, 0.02);
    EXPECT_NEAR(shot.GetPixel(22, 18).g, 0, 0.01) << "Beyond the clip";

    // The character stands on a bar, and has an arm on its right.
    const auto ink = [&](int left, int bottom, int right, int top) {
        // The pictures are black, red and green, so the blue that is found belongs to the label.
        float sum = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                sum += shot.GetPixel(x, y).b;
        return sum;
    };
    // The label fills columns 92 to 192 and rows 4 to 104. Its lowest quarter holds the bar, so an
    // upside-down character fails here, and a mirrored one fails on the next line.
    EXPECT_GT(ink(92, 4, 192, 29), 2 * ink(92, 79, 192, 104));
    EXPECT_GT(ink(152, 29, 192, 104), ink(92, 29, 128, 104) + 100);
}

}  // namespace
}  // namespace Corvane::Engine
