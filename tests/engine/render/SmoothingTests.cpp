#include "Studio.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/passes/EdgeSmoothing.h"

namespace Corvane::Engine {
namespace {

/// A still view against a pale sky: a slanted slab, thin leaning poles and a road that runs away from the camera.
constexpr std::string_view EdgeView = R"(
    {"name": "Camera", "position": [0, 2, -8], "rotation": [8, 0, 0], "behaviours": {"SceneCamera": {}, "Atmosphere": {
        "bloom": 0, "vignette": 0, "ambient": ["#808080", "#808080", "#808080"],
        "sky": {"shader": "Sky", "_ZenithColor": "#b8d0f0", "_HorizonColor": "#d8e4f4", "_NadirColor": "#d8e4f4",
                "_CloudColor": "#d8e4f4", "_CloudShade": "#d8e4f4", "_SunGlow": 0}}}},
    {"name": "Slab", "position": [-2.2, 1.6, 0], "rotation": [0, 0, 17], "behaviours": {"MeshRenderer": {
        "mesh": {"shape": "Box", "size": [3, 1.2, 0.3]},
        "materials": [{"shader": "CorvaneUnlit", "_AlbedoColor": "#303844"}]}}},
    {"name": "Road", "position": [0.6, -0.2, 8], "rotation": [0, 14, 0], "behaviours": {"MeshRenderer": {
        "mesh": {"shape": "Box", "size": [2.5, 0.3, 30]},
        "materials": [{"shader": "CorvaneUnlit", "_AlbedoColor": "#4a3828"}]}}},
    {"name": "Poles", "position": [1.2, 1.5, 0], "behaviours": {"MeshRenderer": {
        "mesh": {"shape": "Cylinder", "radius": 0.06, "height": 3.2, "segments": 8, "rotation": [0, 0, 6],
                 "repeat": 4, "step": [0.7, 0, 1.2]},
        "materials": [{"shader": "CorvaneUnlit", "_AlbedoColor": "#202428"}]}}})";

/// The upscaling models, measured where they smooth: at the scene's own size, before anything is enlarged.
class Smoothing : public ::testing::Test {
protected:
    static constexpr ScreenSize Screen{320, 180};
    static constexpr int Fineness = 4;  // Of the reference, along each side.

    // The reference is drawn first: a screen without a window cannot grow.
    Testing::TestHost host{
        {.display = DisplayMode::Offscreen, .size = {Screen.width * Fineness, Screen.height* Fineness}}};
    RenderStage test;
    Graphics graphics;

    Smoothing() { RenderSettings::Current() = {1, Upscaling::Point}; }

    void TearDown() override { EXPECT_THAT(test.log.errors, ::testing::IsEmpty()); }

    Image Draw(Upscaling model, int stillFrames)
    {
        host->Resize(Screen);
        RenderSettings::Current().upscaling = model;
        SceneCamera::Main()->isAntiAliased = model == Upscaling::Edges;
        for (int frame = 0; frame < stillFrames; ++frame)
            graphics.DrawFrame();
        return graphics.CaptureScreen();
    }

    /// Drawn at 16 times the pixels, point-sampled, and each 4 by 4 averaged.
    Image Reference()
    {
        RenderSettings::Current().upscaling = Upscaling::Point;
        const Image fine = graphics.CaptureScreen();
        Image coarse(Screen.width, Screen.height);
        for (int y = 0; y < Screen.height; ++y)
            for (int x = 0; x < Screen.width; ++x) {
                Vector4 sum(0);
                for (int i = 0; i < Fineness * Fineness; ++i) {
                    const Color color = fine.GetPixel(x * Fineness + i % Fineness, y * Fineness + i / Fineness);
                    sum += Vector4(color.r, color.g, color.b, 1);
                }
                sum /= static_cast<float>(Fineness * Fineness);
                coarse.SetPixel(x, y, {sum.r, sum.g, sum.b, 1});
            }
        return coarse;
    }
};

float Brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

float Difference(Color a, Color b)
{
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
}

/// The mean difference, in steps of 1/255, over the pixels where the reference has an edge: where its neighbours
/// differ.
float EdgeError(const Image& picture, const Image& reference)
{
    constexpr float EdgeContrast = 0.1f;
    double sum = 0;
    int count = 0;
    for (int y = 1; y + 1 < reference.Height(); ++y)
        for (int x = 1; x + 1 < reference.Width(); ++x) {
            float contrast = 0;
            for (int i = 0; i < 9; ++i)
                contrast = std::max(
                    contrast, Difference(reference.GetPixel(x, y), reference.GetPixel(x + i % 3 - 1, y + i / 3 - 1)));
            if (contrast < EdgeContrast)
                continue;
            sum += Difference(picture.GetPixel(x, y), reference.GetPixel(x, y));
            ++count;
        }
    EXPECT_GT(count, 400) << "edges";
    return static_cast<float>(sum / std::max(count, 1) * 255);
}

TEST_F(Smoothing, EachModelComesCloserToTheFinePicture)
{
    test.Load(EdgeView);
    const Image reference = Reference();
    const float point = EdgeError(Draw(Upscaling::Point, 0), reference);
    const float edges = EdgeError(Draw(Upscaling::Edges, 0), reference);
    const float temporal = EdgeError(Draw(Upscaling::Temporal, 60), reference);  // Still for a second.
    RecordProperty("errors", fmt::format("{:.1f} {:.1f} {:.1f}", point, edges, temporal));
    EXPECT_LT(edges, 10.0f) << point << " " << edges << " " << temporal;
    EXPECT_LT(temporal, 0.7f * edges);
}

TEST_F(Smoothing, ABallRollingAcrossABrightRoadLeavesNoTrail)
{
    test.Load(R"(
        {"name": "Camera", "position": [0, 6, 0], "rotation": [90, 0, 0], "behaviours": {"SceneCamera": {},
            "Atmosphere": {"bloom": 0, "vignette": 0}}},
        {"name": "Road", "behaviours": {"MeshRenderer": {"mesh": {"shape": "Plane", "size": 20},
            "materials": [{"shader": "CorvaneUnlit", "_AlbedoColor": "#e8e4dc"}]}}},
        {"name": "Ball", "behaviours": {"MeshRenderer": {"mesh": {"shape": "Sphere", "segments": 24},
            "materials": [{"shader": "CorvaneUnlit", "_AlbedoColor": "#302418"}]}}})");
    host->Resize(Screen);
    RenderSettings::Current() = {0.5f, Upscaling::Temporal};
    constexpr float MetresPerFrame = 0.1f, Start = -3;
    constexpr int Frames = 60;
    SceneObject& ball = test.Object("Ball");
    for (int frame = 0; frame <= Frames; ++frame) {
        ball.transform.SetPose({{Start + frame * MetresPerFrame, 0.5f, 0}, FromEuler({0, 0, -11.5f * frame})});
        test.RunFrames(1, 1.0 / 60);
    }
    const Image picture = graphics.CaptureScreen();
    const auto seen = [&](Vector3 point) {
        const Vector3 pixel = SceneCamera::Main()->WorldToScreen(point);
        return picture.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const float road = Brightness(seen({0, 0, 3}));
    const float behind = Start + Frames * MetresPerFrame - 1;  // A ball's width behind it.
    for (float x = Start; x < behind; x += 0.1f)
        for (const float z : {-0.3f, 0.0f, 0.3f})
            EXPECT_NEAR(Brightness(seen({x, 0, z})), road, 0.02f) << x << ", " << z;
    EXPECT_LT(Brightness(seen({behind + 1, 0.5f, 0})), 0.3f) << "the ball";
}

TEST(EdgeCoverage, IsTheAreaBetweenTheBorderAndTheOutline)
{
    // (start, before, end, after) and the shares of this pixel and of the one across, worked out by hand: the outline
    // falls from the start's height to the border at the edge's middle, and rises from there to the end's.
    const std::tuple<float, int, float, int, Vector2> cases[] = {
        {0, 3, 0, 5, {0, 0}},                   // Straight: nothing to blend.
        {0.5f, 0, 0, 0, {0.125f, 0}},           // A lone step one pixel long.
        {0.5f, 0, -0.5f, 0, {0.125f, 0.125f}},  // One pixel of a staircase: it crosses in the middle.
        {0.5f, 0, -0.5f, 3, {0.375f, 0}},       // The first of four: 0.5 down to 0.25.
        {0.5f, 3, -0.5f, 0, {0, 0.375f}},       // The last of four.
        {-0.5f, 1, -0.5f, 1, {0, 1.0f / 12}},   // The middle of a bump three long: 1/6 down to 0 and back.
    };
    for (const auto& [start, before, end, after, shares] : cases) {
        const Vector2 found = EdgeSmoothing::Coverage(start, before, end, after);
        EXPECT_NEAR(found.x, shares.x, 1e-3f) << start << " " << before << " " << end << " " << after;
        EXPECT_NEAR(found.y, shares.y, 1e-3f) << start << " " << before << " " << end << " " << after;
    }
}

}  // namespace
}  // namespace Corvane::Engine
