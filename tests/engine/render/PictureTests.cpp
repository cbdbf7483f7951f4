/*
 * Draws small scenes and checks the picture by the colour at chosen points. The Picture fixture
 * sets up a dark stage, a test adds its things as JSON put together by Glowing and Thing, and Seen
 * projects a world point to a pixel of a freshly drawn frame. Hue then reduces that pixel to one
 * letter, so the tests depend on clear colours and not on exact shading. The fixture's TearDown
 * also fails a test that leaves an error in the log.
 */
#include "Studio.h"
#include "engine/render/Overlay.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Corvane::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// 'R', 'G', 'B', 'M' for magenta, 'W' for white, '.' for black, and '?' for the rest.
char Hue(Color color)
{
    // A channel in the middle makes the colour undecided, so a faint or half-blended result cannot
    // pass for a clear one.
    for (const float channel : {color.r, color.g, color.b})
        if (channel > 0.25f && channel < 0.6f)
            return '?';
    // Red counts 1, green 2 and blue 4 in the index: magenta is 1 + 4 = 5, 'M'. Yellow (3) and
    // cyan (6) have no letter and give '?'.
    return ".RG?BM?W"[(color.r > 0.5f) + 2 * (color.g > 0.5f) + 4 * (color.b > 0.5f)];
}

float Brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

// The text in more goes straight after the colour, so it must begin with a comma.
std::string Glowing(std::string_view color, std::string_view more = "")
{
    return fmt::format(R"({{"shader": "CorvaneUnlit", "_AlbedoColor": "{}" {}}})", color, more);
}

// The placing is a list of JSON fields without braces. A material of "{}" sets nothing and gives a
// white surface that needs light, unlike Glowing.
std::string Thing(std::string_view placing, std::string_view material, std::string_view mesh = R"({"shape": "Box"})")
{
    return fmt::format(R"({{{}, "behaviours": {{"MeshRenderer": {{"mesh": {}, "materials": [{}]}}}}}})", placing, mesh,
                       material);
}

/// A black sky with little ambient light, and a camera 6 m from the origin.
class Picture : public ::testing::Test, protected Studio {
protected:
    static constexpr std::string_view Floor = R"({"shape": "Plane", "size": 12})";
    // Pitched down by 45 degrees and turned by 90, its light travels towards +x and down at equal
    // rates: a shadow moves 1 m along x for each metre of height.
    static constexpr std::string_view Sun = R"({"name": "Sun", "rotation": [45, 90, 0], "behaviours":
        {"LightSource": {"shape": "Directional", "shadows": "Soft"}}})";

    Picture()
    {
        // Bloom and vignette are off because they would alter the pixels that Hue reads. The
        // ambient light is weak enough for a white floor in shadow to read as '.'.
        test.Load(R"({"name": "Camera", "position": [0, 0, -6], "behaviours": {"SceneCamera": {}, "Atmosphere": {
            "bloom": 0, "vignette": 0, "ambient": ["#202020", "#202020", "#202020"],
            "sky": {"shader": "Sky", "_ZenithColor": "#000000", "_HorizonColor": "#000000", "_NadirColor": "#000000",
                    "_CloudColor": "#000000", "_CloudShade": "#000000", "_SunGlow": 0}}}})");
    }

    // A test that provokes errors on purpose has to empty the log before it ends.
    void TearDown() override { EXPECT_THAT(test.log.errors, IsEmpty()); }

    // From here +x is right and +z is up in the picture.
    void LookDown() { test.Object("Camera").transform.SetPose({{0, 6, 0}, FromEuler({90, 0, 0})}); }

    // Captures a new frame on each call, so changes to the scene show without RunFrames. Time
    // stands still, though: particles and twinkling need frames to be run.
    Color Seen(Vector3 point)
    {
        const Vector3 pixel = SceneCamera::Main()->WorldToScreen(point);
        return graphics.CaptureScreen().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(Picture, RightIsRightAndUpIsUpAtEverySizeAndScale)
{
    test.Load(Thing(R"("position": [2.3, 0, 0])", Glowing("#ff0000")) + "," +
              Thing(R"("position": [0, 1.7, 0])", Glowing("#00ff00")));
    const auto compass = [](const Image& image) {
        // Positions are in quarters of the image, so one check fits any size. Rows count from the
        // bottom: y = 3 is near the top.
        const auto at = [&](int x, int y) {
            return Hue(image.GetPixel(image.Width() * x / 4, image.Height() * y / 4));
        };
        // Right, top, left, bottom.
        return std::string{at(3, 2), at(2, 3), at(1, 2), at(2, 1)};
    };
    for (const RenderSettings settings :
         {RenderSettings{0.38f, Upscaling::Point}, {0.5f, Upscaling::Edges}, {1, Upscaling::Temporal}}) {
        RenderSettings::Current() = settings;
        EXPECT_EQ(compass(graphics.CaptureScreen()), "RG..");
    }
    EXPECT_EQ(compass(SceneCamera::Main()->Capture({400, 300})), "RG..");
    // A frame is drawn at a single pixel in between, so anything sized for that frame has to be
    // renewed when the window grows again.
    host->Resize({1, 1});
    graphics.DrawFrame();
    host->Resize({120, 90});
    EXPECT_EQ(compass(graphics.CaptureScreen()), "RG..");
}

TEST_F(Picture, OnlyTheFrontOfATriangleShowsAlsoWhenMirrored)
{
    test.Load(Thing(R"("name": "Sheet")", Glowing("#ff0000")));
    SceneObject& sheet = test.Object("Sheet");
    // (b - a) x (c - a) points along -z, at the camera.
    const auto mesh =
        std::make_shared<Mesh>(Mesh{.vertices{{-2, -1, 0}, {0, 2, 0}, {2, -1, 0}}, .subMeshes{{0, 1, 2}}});
    sheet.Get<MeshRenderer>().mesh = mesh;
    EXPECT_EQ(Hue(Seen({})), 'R');
    // Mirroring reverses the winding on screen, yet the front must stay the front.
    sheet.transform.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Hue(Seen({})), 'R');
    mesh->subMeshes = {{0, 2, 1}};
    // The renderer keeps the same mesh pointer, so the stamp is what marks the indices as changed
    // in place.
    mesh->stamp.Touch();
    EXPECT_EQ(Hue(Seen({})), '.');
}

TEST_F(Picture, ShadowFallsAwayFromTheSunByTheCastingMode)
{
    LookDown();
    test.Load(fmt::format("{},{},{}", Sun, Thing(R"("name": "Floor")", "{}", Floor),
                          Thing(R"("name": "Caster", "position": [0, 2, 0])", Glowing("#ff0000"))));
    // The caster spans heights 1.5 to 2.5 and x from -0.5 to 0.5, so its shadow covers x = 1 to 3
    // on the floor. With ShadowsOnly the view passes through the caster to the lit floor near x =
    // 0, hence 'W'.
    const std::tuple<ShadowCasting, bool, char> cases[] = {
        {ShadowCasting::On, true, 'R'}, {ShadowCasting::Off, false, 'R'}, {ShadowCasting::ShadowsOnly, true, 'W'}};
    for (const auto& [mode, hasShadow, caster] : cases) {
        test.Object("Caster").Get<MeshRenderer>().shadows = mode;
        EXPECT_EQ(Hue(Seen({2, 0, 0})), hasShadow ? '.' : 'W');
        EXPECT_EQ(Hue(Seen({-2, 0, 0})), 'W');
        EXPECT_EQ(Hue(Seen({0, 2.5f, 0})), caster);
    }
}

TEST_F(Picture, LampsLightTheirRangeAndCone)
{
    LookDown();
    test.Load(Thing(R"("name": "Floor")", "{}", Floor) + R"(,
        {"position": [-2.5, 1, 0], "behaviours": {"LightSource": {"color": "#ff0000", "range": 2, "intensity": 1.5}}},
        {"position": [2.5, 1, 0], "rotation": [90, 0, 0], "behaviours": {"LightSource": {"shape": "Spot", "color": "#00ff00"}}},
        {"position": [0, 1, 2], "rotation": [90, 0, 0], "behaviours": {"LightSource": {"shape": "Disc", "color": "#0000ff",
                                                                       "range": 2, "intensity": 2.5}}})");
    EXPECT_EQ(Hue(Seen({-2.5f, 0, 0})), 'R');
    EXPECT_EQ(Hue(Seen({2.5f, 0, 0})), 'G');
    EXPECT_EQ(Hue(Seen({0, 0, 2})), 'B');
    // The lamp hangs 1 m up and points straight down, so this point is atan(1.2), about 50
    // degrees, off its axis and outside the cone.
    EXPECT_EQ(Hue(Seen({2.5f, 0, -1.2f})), '.');
    // The distance is sqrt(1 + 4) = 2.24, just beyond the range of 2.
    EXPECT_EQ(Hue(Seen({-2.5f, 0, -2})), '.');
}

TEST_F(Picture, TexturesStandUprightAndNormalMapsLeanTheRightWay)
{
    LookDown();
    test.Load(fmt::format("{},{}", Sun,
                          Thing(R"("name": "Floor")", "{}", R"({"shape": "Plane", "size": 6, "isUvFitted": true})")));
    Material& material = test.Object("Floor").Get<MeshRenderer>().OwnMaterial();
    const auto map = std::make_shared<Texture>(Image(2, 2));
    map->filter = TextureFilter::Point;
    // The fitted floor runs from -3 to 3, with u along x and v along z. The point (1.5, -1.5) has
    // u = 0.75 and v = 0.25, which is texel (1, 0); point filtering keeps each quarter one flat
    // colour.
    map->EditPixels().SetPixel(1, 0, {1, 0, 0});
    map->EditPixels().SetPixel(0, 1, {0, 1, 0});
    material.SetTexture("_Albedo", map);
    EXPECT_EQ(Hue(Seen({1.5f, 0, -1.5f})), 'R');
    EXPECT_EQ(Hue(Seen({-1.5f, 0, 1.5f})), 'G');

    // Without the colour map the floor is white again, so light alone decides between 'W' and '.'.
    material.SetTexture("_Albedo", nullptr);
    material.SetTexture("_Normal", map);
    // A channel c stands for 2c - 1. At heading 90 the sun stands on the -x side, and {0, 0.5, 1}
    // is the normal (-1, 0, 1), leaning 45 degrees straight at it. Inverting red and green turns
    // it edge-on to the light.
    const std::pair<float, Color> leaningToTheSun[] = {{90, {0, 0.5f, 1}}, {180, {0.5f, 1, 1}}};
    for (const auto& [sunHeading, leaning] : leaningToTheSun) {
        test.Object("Sun").transform.SetRotation(FromEuler({45, sunHeading, 0}));
        map->EditPixels().Fill(leaning);
        EXPECT_EQ(Hue(Seen({})), 'W');
        map->EditPixels().Fill({1 - leaning.r, 1 - leaning.g, 1});
        EXPECT_EQ(Hue(Seen({})), '.');
    }
}

TEST_F(Picture, StatusAndWeatherChangeASurface)
{
    LookDown();
    // Mid-grey leaves room for the surface to become either darker or brighter.
    test.Load(fmt::format("{},{}", Sun,
                          Thing(R"("name": "Floor")", R"({"_AlbedoColor": "#808080", "_PowerColor": "#ffffff"})",
                                R"({"shape": "Plane", "size": 12, "isUvFitted": true})")));
    const auto average = [&] {
        const Image image = graphics.CaptureScreen();
        float sum = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                sum += Brightness(image.GetPixel(x, y));
        return sum / (image.Width() * image.Height());
    };
    const float plain = average();
    // A reference to the renderer's slot, so assigning to it swaps the material that is drawn.
    std::shared_ptr<Material>& material = test.Object("Floor").Get<MeshRenderer>().materials[0];
    const std::shared_ptr<Material> original = material;

    const std::tuple<const char*, float, int> ballCases[] = {{"_CharredBlend", 1, -1},
                                                             {"_Wetness", 1, -1},
                                                             {"_Temperature", -25, 1},
                                                             {"_Temperature", 500, 1},
                                                             {"_Power", 1, 1}};
    for (const auto& [property, value, direction] : ballCases) {
        // Each case starts from a new copy, so properties do not add up from one case to the next.
        material = original->Copy();
        material->SetKeyword("_BALL", true);
        material->SetFloat(property, value);
        // The direction turns a darkening into a positive number: a change of -0.1 times -1 is
        // 0.1.
        EXPECT_GT((average() - plain) * direction, 0.03f) << property << " " << value;
    }

    material = original;
    ShaderGlobals().SetVector("TVE_AtmoParams", {0, 1, 0, 0});
    EXPECT_LT(average(), plain - 0.05f);
    ShaderGlobals().SetVector("TVE_AtmoParams", {0, 0, 1, 0});
    EXPECT_GT(average(), plain + 0.2f);
    // These values are global and not part of the fixture, so they are set back to zero. The
    // checks above are EXPECTs, which let a failing test still get here.
    ShaderGlobals().SetVector("TVE_AtmoParams", {});
}

TEST_F(Picture, TransparentThingsAndParticlesBlendFromFarToNear)
{
    // The near red box is loaded before the far green one, so drawing in load order would put
    // green on top. Alpha f8 is 97 % and 04 under 2 %: the first hides what is behind it, the last
    // lets green through.
    test.Load(Thing(R"("position": [0, 0, -2])", Glowing("#ff0000f8")) + "," +
              Thing(R"("position": [0, 0, 2], "scale": [9, 1, 1])", Glowing("#00ff00f8")) + "," +
              Thing(R"("position": [2.5, 0, 0])", Glowing("#ff000004")) + R"(,
        {"position": [-2, 0, 0], "behaviours": {"ParticleSystem": {
            "material": {"shader": "CorvaneParticle"}, "bursts": [[0, 1]], "size": 1, "color": "#0000ff"}}})");
    // The burst needs a frame of time before there is a particle to draw.
    test.RunFrames(1);
    EXPECT_EQ(Hue(Seen({0, 0, 0})), 'R');
    EXPECT_EQ(Hue(Seen({2.5f, 0, 0})), 'G');
    EXPECT_EQ(Hue(Seen({-2, 0, 0})), 'B');
}

TEST_F(Picture, AParticlePlaysItsTilesInReadingOrder)
{
    test.Load(R"({"name": "Puff", "behaviours": {"ParticleSystem": {
        "material": {"shader": "CorvaneParticle"}, "bursts": [[0, 1]], "size": 2, "tilesX": 2, "tilesY": 2}}})");
    const auto sheet = std::make_shared<Texture>(Image(2, 2));
    sheet->filter = TextureFilter::Point;
    sheet->EditPixels().Fill(Color::White);
    // Row 1 is the upper one, so reading order is red, green, blue and then the white left by
    // Fill.
    sheet->EditPixels().SetPixel(0, 1, {1, 0, 0});
    sheet->EditPixels().SetPixel(1, 1, {0, 1, 0});
    sheet->EditPixels().SetPixel(0, 0, {0, 0, 1});
    test.Object("Puff").Get<ParticleSystem>().material->SetTexture("_Albedo", sheet);

    std::string hues;
    for (int frame = 0; frame < 5; ++frame) {
        // The ages drawn are 0, 0.27, 0.54, 0.81 and 1.08 of a one-second life: one in each
        // quarter, clear of the tile borders, and one after the particle has gone.
        test.RunFrames(1, 0.27);
        hues += Hue(Seen({}));
    }
    EXPECT_EQ(hues, "RGBW.");
}

TEST_F(Picture, AGlowTwinklesBetweenItsTwoIntensities)
{
    // At 3.1416 radians a second a cycle takes 2 s, so looks one second apart catch the two
    // extremes in turn.
    const std::string twinkle = R"(, "_EmissionCol": "#ff0000", "_EmissionTwinkleSpeed": 3.1416)";
    test.Load(Thing(R"("name": "Beacon")", Glowing("#000000", twinkle)));
    std::string hues;
    for (int second = 0; second < 3; ++second) {
        hues += Hue(Seen({}));
        test.RunFrames(4, 0.25);
    }
    EXPECT_EQ(hues, "R.R");
}

TEST_F(Picture, DecalsLieOnlyOnWhatIsInTheirBox)
{
    LookDown();
    // Turned to face down, a projector's depth of 20 runs vertically. The box begins at the
    // projector and does not surround it: the one at y = -1 starts below the floor and leaves it
    // white.
    test.Load(fmt::format("{},{}", Sun, Thing(R"("name": "Floor")", "{}", Floor)) + R"(,
        {"position": [2, 1, 0], "rotation": [90, 0, 0], "behaviours": {"DecalProjector": {
            "size": [1, 1, 20], "material": {"shader": "CorvaneDecal", "_AlbedoColor": "#ff0000"}}}},
        {"position": [-2, 1, 0], "rotation": [90, 0, 0], "behaviours": {"DecalProjector": {
            "size": [1, 1, 20], "material": {"shader": "CorvaneDecal", "_SHADE": true}}}},
        {"position": [0, -1, 0], "rotation": [90, 0, 0], "behaviours": {"DecalProjector": {
            "size": [1, 1, 20], "material": {"shader": "CorvaneDecal", "_SHADE": true}}}})");
    EXPECT_EQ(Hue(Seen({2, 0, 0})), 'R');
    EXPECT_EQ(Hue(Seen({-2, 0, 0})), '.');
    EXPECT_EQ(Hue(Seen({0, 0, 0})), 'W');
    // The box is 1 wide and ends at z = 0.5.
    EXPECT_EQ(Hue(Seen({2, 0, 1})), 'W');
}

TEST_F(Picture, WhatIsMaskedOutOfViewOrInTheFogDoesNotShow)
{
    test.Load(Thing(R"("layer": 3)", Glowing("#ff0000")) + "," + Thing(R"("position": [0, 0, -20])", "{}") + "," +
              Thing(R"("position": [0, -45, 100], "scale": 8)", Glowing("#00ff00")));
    EXPECT_EQ(Hue(Seen({})), 'R');
    // Two boxes of 12 triangles in the frame just drawn: the red one and the far one, which is
    // submitted although fog hides it. The box at z = -20 is behind the camera and is not counted.
    EXPECT_EQ(graphics.DrawnTriangles(), 24);
    EXPECT_EQ(Hue(Seen({0, -45, 96})), '.');
    // Clears bit 3 alone, so other layers stay visible.
    SceneCamera::Main()->cullingMask = ~(1 << 3);
    EXPECT_EQ(Hue(Seen({})), '.');
}

TEST_F(Picture, OverlayIsUprightClippedAndAtFullSize)
{
    // The scene is drawn at a reduced scale while the overlay must still land on exact screen
    // pixels.
    RenderSettings::Current().renderScale = 0.38f;
    Texture glyph(Image(1, 2, PixelFormat::Alpha8));
    glyph.filter = TextureFilter::Point;
    glyph.EditPixels().SetPixel(0, 1, Color::White);
    // Declared after the glyph, so it is destroyed first, while the texture used by the handler
    // still exists.
    const Mortal owner;
    Overlay::OnDraw().Add(&owner, [&](Overlay& overlay) {
        const auto square = [&](const OverlayStyle& style, Color color) {
            const OverlayVertex corners[] = {{{10, 10}, {0, 0}, color},
                                             {{50, 10}, {1, 0}, color},
                                             {{50, 50}, {1, 1}, color},
                                             {{10, 50}, {0, 1}, color}};
            // The two triangles wind in opposite directions, and the points checked inside the
            // square lie in the second, so it must not be dropped as a back face.
            overlay.Draw(style, corners, std::array{0, 1, 2, 0, 3, 2});
        };
        square({}, {1, 0, 0});
        square({.texture = &glyph, .clip = OverlayClip{{0, 0}, {31, 100}}}, {0, 1, 0});
    });
    const Image image = graphics.CaptureScreen();
    // The square covers pixels 10 to 49. The glyph is opaque in its upper half, from y = 30, and
    // clipped from x = 31 on, so green shows at (30, 40) but red at (31, 40) and (10, 20).
    const std::tuple<int, int, char> cases[] = {
        {9, 20, '.'}, {10, 20, 'R'}, {30, 40, 'G'}, {31, 40, 'R'}, {20, 50, '.'}};
    for (const auto& [x, y, hue] : cases)
        EXPECT_EQ(Hue(image.GetPixel(x, y)), hue) << x << ", " << y;
}

TEST_F(Picture, DamagedContentIsLoggedOnceAndShowsAsMagenta)
{
    test.content.Write("Textures/Torn.png", "\x89PNG\r\n\x1a\nrubbish");
    test.content.Write("Shaders/Garbled.json", R"({"name": "Garbled", "source": "Garbled"})");
    test.content.Write("Shaders/Garbled.glsl", "void main( {");
    const std::string materials[] = {
        Glowing("#ffffff", R"(, "_Albedo": "Textures/Absent", "_TilingOffset": [0, 0, 0.25, 0.25])"),
        Glowing("#ffffff", R"(, "_Albedo": "Textures/Torn", "_TilingOffset": [0, 0, 0.25, 0.25])"),
        R"({"shader": "Nowhere"})", R"({"shader": "Garbled"})", "null"};
    float x = -3;
    for (const std::string& material : materials) {
        test.Load(Thing(fmt::format(R"("position": [{}, 0, 0])", x), material));
        // The exchange yields the old x for this look and moves on by 1.5 for the next thing.
        EXPECT_EQ(Hue(Seen({std::exchange(x, x + 1.5f), 0, -0.5f})), 'M') << material;
    }
    // Earlier things stay in the scene and are drawn again with each capture, yet each is logged
    // once; the null material logs nothing. Taking the errors out leaves the log empty for
    // TearDown.
    EXPECT_THAT(std::exchange(test.log.errors, {}),
                ElementsAre(HasSubstr("Absent"), HasSubstr("Torn"), HasSubstr("Nowhere"), HasSubstr("Garbled")));
}

TEST(Showcase, DrawsWithoutErrorsAndTheSameEachTime)
{
    Studio studio;
    studio.test.LoadFixture("Showcase");
    studio.test.RunFrames(1);
    const Image first = studio.graphics.CaptureScreen();
    // No time passes between the two captures, so they must match byte for byte.
    EXPECT_TRUE(std::ranges::equal(first.Bytes(), studio.graphics.CaptureScreen().Bytes()));
    // Keeps an empty picture, which would also repeat exactly, from passing.
    EXPECT_GT(studio.graphics.DrawnTriangles(), 20'000);
    EXPECT_THAT(studio.test.log.errors, IsEmpty());
}

}  // namespace
}  // namespace Corvane::Engine
