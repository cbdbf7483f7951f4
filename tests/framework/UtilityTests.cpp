/*
 * Checks the utilities mostly against independent answers: brute-force searches, a direct box
 * filter, worked geometry and known eclipse dates. Seeded generators supply the random points and
 * pixels, so a failure can be repeated. Tests that need a scene object share a fixture, which
 * loads the object inactive, gives it a one-triangle mesh and then activates it. The others call
 * the utilities directly on values they build themselves.
 */
#include "engine/core/Random.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/objects/MeshRenderer.h"
#include "framework/FrameworkTypes.h"
#include "framework/utility/BlurImage.h"
#include "framework/utility/SunMoonUtility.h"
#include "framework/utility/meshes/MeshKDTree.h"
#include "framework/utility/meshes/SetNoiseVertexColor.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using namespace testing;

TEST(KDTree, AgreesWithASearchOfEveryPoint)
{
    Random random(1);
    // The cube root spreads the points evenly through the ball's volume; a plain random radius
    // would crowd them at the centre.
    const auto insideUnitSphere = [&] { return random.OnUnitSphere() * std::cbrt(random.Value()); };
    std::vector<Vector3> points(500);
    for (Vector3& point : points)
        point = glm::round(insideUnitSphere() * 8.0f);  // Many share a plane, and some a place.
    const KDTree tree = KDTree::MakeFromPoints(points);
    for (int query = 0; query < 500; ++query) {
        const Vector3 target = insideUnitSphere() * 12.0f;
        const auto distance = [&](Vector3 point) { return glm::distance(point, target); };
        const float nearest = distance(std::ranges::min(points, {}, distance));
        // Distances are compared, not indices, because points that share a place are equally right
        // answers.
        EXPECT_EQ(distance(points.at(tree.FindNearest(target))), nearest);
    }
    // The search has a limited reach: a target about 40,000 units from every point yields -1, not
    // an index.
    EXPECT_EQ(tree.FindNearest({40'000, 0, 0}), -1);
}

TEST(KDTree, SplitsAtTheMedianAndReportsTies)
{
    std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const KDTree tree = KDTree::MakeFromPoints(points);
    EXPECT_EQ(tree.Dump(0), "1\n 0\n 2\n");
    // 0.5 lies equally far from points 0 and 1, so both come back, and their order is checked too.
    // At 0.25 the distances are 0.25 and 0.75, so only point 0 remains.
    EXPECT_THAT(tree.FindNearestEpsilon({0.5f, 0, 0}), ElementsAre(1, 0));
    EXPECT_THAT(tree.FindNearestEpsilon({0.25f, 0, 0}), ElementsAre(0));
    // Points 0 and 1 now coincide, yet the tie between them is reported once.
    points[1] = points[0];
    EXPECT_THAT(KDTree::MakeFromPoints(points).FindNearestEpsilon(points[0]), SizeIs(1));
    EXPECT_THROW(KDTree::MakeFromPoints({}), OutOfRangeError);
}

/// An object, not yet active, with a mesh of one triangle in the plane z = 0.
class OnATriangle : public Test, public TestStage {
protected:
    // Shared with the renderer, so a test can still alter the mesh after Make.
    const std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    // Takes the behaviour as a JSON member, name and settings, and splices it in beside the
    // renderer. The mesh must be assigned before SetActive, so that it is in place when the
    // behaviours wake.
    SceneObject& Make(std::string_view behaviour)
    {
        AddFrameworkTypes(stage.Types());
        AddRenderTypes(stage.Types());
        Load(fmt::format(R"({{"name": "It", "active": false, "position": [10, 0, 0], "scale": 2,
                              "behaviours": {{"MeshRenderer": {{}}, {}}}}})",
                         behaviour));
        mesh->vertices = {{1, 1, 0}, {3, 1, 0}, {1, 3, 0}};
        mesh->subMeshes = {{0, 1, 2}};
        Object("It").Get<MeshRenderer>().mesh = mesh;
        Object("It").SetActive(true);
        return Object("It");
    }
};

TEST_F(OnATriangle, TheNearestPointLiesOnACornerAnEdgeOrTheFace)
{
    const auto& search = Make(R"("MeshKDTree": {})").Get<MeshKDTree>();
    // In the world the corners are (12, 2), (16, 2) and (12, 6).
    const std::pair<Vector2, Vector2> cases[] = {{{0, 0}, {12, 2}},  {{20, 1}, {16, 2}}, {{11, 9}, {12, 6}},
                                                 {{13, 0}, {13, 2}}, {{10, 5}, {12, 5}}, {{16, 4}, {15, 3}},
                                                 {{13, 4}, {13, 4}}};
    // Each query starts 5 in front of the plane, so the answer must also drop to z = 0. For the
    // slanted edge x + y = 18, the point (16, 4) sums to 20 and moves back 1 on each axis to (15,
    // 3).
    for (const auto& [from, nearest] : cases)
        EXPECT_LT(glm::distance(search.ClosestPointOnSurface({from, 5}), Vector3(nearest, 0)), 1e-5f) << from.x;
    // Vertex 2 occurs once in triangle 0 and twice in triangle 1. The list keeps the repeat and
    // puts the later triangle first.
    EXPECT_THAT(VertTriList(std::vector{0, 1, 2, 2, 2, 0}, 3)[2], ElementsAre(1, 1, 0));
}

TEST_F(OnATriangle, NoisePaintsTheChosenChannelsAsSeenFromAbove)
{
    auto& painter = Make(R"("SetNoiseVertexColor": {"r": {"frequency": 0.1, "remap": [[-1, -1], [1, 1]]},
                            "g": {"remap": 0.25}, "b": {"draw": false}, "a": {"draw": false}})")
                        .Get<SetNoiseVertexColor>();
    EXPECT_THROW(painter.SetColor(), OutOfRangeError) << "the mesh has no colours";
    mesh->colors.assign(3, {0, 0, 0.5f, 1});
    painter.SetColor();
    // Vertex 1 is (3, 1, 0) in the mesh, and its noise is sampled at its own x and z, (3, 0), not
    // at its world place. Blue and alpha keep the values assigned above because their drawing is
    // off.
    EXPECT_THAT(mesh->colors[1],
                FieldsAre(FloatNear(NoiseGenerator{.frequency = 0.1f}.Sample({3, 0}), 1e-5f), 0.25f, 0.5f, 1));
    // Vertices 0 and 2 differ only in height, which the noise ignores.
    EXPECT_EQ(mesh->colors[0].r, mesh->colors[2].r);
    EXPECT_NE(mesh->colors[0].r, mesh->colors[1].r);
}

TEST(Noise, EveryKindIsItsOwnContinuousAndWithinRange)
{
    std::vector<NoiseGenerator> kinds;
    // Only the last two fractal types are paired with all three warps, giving 6 * (4 + 2 * 3) = 60
    // kinds.
    for (int noise = 0; noise < 6; ++noise)
        for (int fractal = 0; fractal < 6; ++fractal)
            for (int warp = 0; warp < (fractal < 4 ? 1 : 3); ++warp)
                kinds.push_back({.frequency = 1,
                                 .noiseType = NoiseType{noise},
                                 .fractalType = FractalType{fractal},
                                 .domainWarpType = DomainWarpType{warp},
                                 .domainAmplitude = 0.3f});
    kinds.push_back({.seed = 1, .frequency = 1});
    kinds.push_back({.frequency = 1, .fractalType = FractalType::FBm, .weightedStrength = 1});

    // The sum along the path serves as a fingerprint. Two kinds that gave the same noise would
    // collapse into one entry and leave the set too small.
    std::set<float> sums;
    for (const NoiseGenerator& noise : kinds) {
        float low = 0, high = 0, sum = 0, longestStep = 0, previous = noise.Sample({-5, -3});
        for (int step = 0; step < 5000; ++step) {
            // The path runs from (-5, -3) to about (5, 3.5), crossing cell borders and both signs
            // in steps of roughly 0.0024, so a jump in value stands out.
            const float value = noise.Sample(Vector2(-5, -3) + Vector2(0.002f, 0.0013f) * static_cast<float>(step));
            longestStep = std::max(longestStep, std::abs(value - std::exchange(previous, value)));
            low = std::min(low, value), high = std::max(high, value), sum += value;
        }
        EXPECT_TRUE(low >= -1 && high <= 1 && high - low > 0.5f) << sums.size() << ": " << low << " to " << high;
        EXPECT_LT(longestStep, 0.15f) << sums.size();
        sums.insert(sum);
    }
    EXPECT_THAT(sums, SizeIs(kinds.size()));
}

/// One box along one axis, summed anew for every pixel.
Image BoxFiltered(const Image& image, int radius, glm::ivec2 axis)
{
    Image filtered = image;
    for (int i = 0; i < std::ssize(image.Bytes()); ++i) {
        // Four bytes make a pixel: in an image 19 wide, byte 81 is channel 1 of pixel 20, at (1,
        // 1).
        const glm::ivec2 size(image.Width(), image.Height()), pixel(i / 4 % size.x, i / 4 / size.x);
        double sum = 0;
        for (int offset = -radius; offset <= radius; ++offset) {
            // Beyond the border the edge pixel repeats, so the divisor stays 2 * radius + 1
            // everywhere.
            const glm::ivec2 at = glm::clamp(pixel + axis * offset, glm::ivec2(0), size - 1);
            sum += image.Bytes()[(at.y * size.x + at.x) * 4 + i % 4];
        }
        filtered.Bytes()[i] = static_cast<std::uint8_t>(std::lround(sum / (2 * radius + 1)));
    }
    return filtered;
}

TEST(BlurImage, AgreesWithADirectBoxFilter)
{
    EXPECT_THAT(BlurImage::boxesForGauss(0, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(BlurImage::boxesForGauss(1, 3), ElementsAre(1, 1, 3));
    EXPECT_THAT(BlurImage::boxesForGauss(2, 3), ElementsAre(3, 3, 5));

    Random random(2);
    Image image(19, 7);
    for (std::uint8_t& byte : image.Bytes())
        byte = static_cast<std::uint8_t>(random.Next());
    const Texture texture(image);
    // Strength 3 corresponds to boxes 5, 5 and 7 wide. Rounding to bytes after each pass matters,
    // since the results must match exactly.
    for (const int radius : {2, 2, 3})
        image = BoxFiltered(BoxFiltered(image, radius, {1, 0}), radius, {0, 1});
    EXPECT_TRUE(std::ranges::equal(BlurImage::GaussianBlur(texture, 3)->Pixels().Bytes(), image.Bytes()));

    // The failure is held in the finished task and surfaces only when the result is read.
    const auto tooStrong = BlurImage::GaussianBlurAsync(texture, 4);
    EXPECT_TRUE(tooStrong.IsCompleted());
    EXPECT_THROW(tooStrong.Result(), OutOfRangeError);
}

DateTime Date(int year, int month, int day, int hour = 0)
{
    DateTime date;
    date.year = year, date.month = month, date.day = day, date.hour = hour;
    return date;
}

TEST(SunMoonUtility, TheMoonIsNewAtEclipsesOfTheSun)
{
    // POSIX reverses the sign: CST-8 is eight hours ahead of UTC, and the dates below are in that
    // local time.
    setenv("TZ", "CST-8", 1);
    for (const DateTime& eclipse : {Date(1999, 8, 11, 19), Date(2009, 7, 22, 11), Date(2024, 4, 9, 2)}) {
        const float phase = SunMoonUtility::GetMoonPhase(eclipse);
        EXPECT_TRUE(phase >= 0 && phase < 1);
        // The phase wraps at 1, so a moon just short of new, say 0.99, must count as -0.01.
        EXPECT_NEAR(std::remainder(phase, 1), 0, 0.025) << eclipse.year;  // A true month strays from the mean.
    }
    EXPECT_NEAR(SunMoonUtility::GetMoonPhase(Date(2018, 7, 28, 4)), 0.5, 0.025) << "an eclipse of the moon";
    EXPECT_NEAR(SunMoonUtility::GetMoonPhase(Date(2000, 1, 7, 3)), 46.0 / 1440 / 29.53, 1e-5) << "46 minutes old";
}

TEST(SunMoonUtility, FollowsTheDayAndTheYear)
{
    using namespace SunMoonUtility;
    // Sunrise is minute 360 and sunset 1080. Day fills 0 to 0.5 and night 0.5 to 1: 21:00 is 180
    // of 720 night minutes, hence 0.5 + 0.125. Midnight belongs to the night begun the evening
    // before.
    for (const auto& [hour, position] : {std::pair(6, 0.0f), {12, 0.25f}, {18, 0.5f}, {21, 0.625f}, {0, 0.75f}})
        EXPECT_FLOAT_EQ(GetSunMoonPosition(360, 1080, Date(2024, 1, 1, hour)), position);
    const auto rising = FromJson<Curve>(Json::Parse("[[0, 0], [1, 1]]")), tooHigh = FromJson<Curve>(5);
    // July 1 is day 183 of 366 in this leap year, half way along the rising curve. Times are
    // minutes after midnight, 7:00 and 19:30.
    EXPECT_THAT(GetSunriseSunsetTimes(Date(2024, 7, 1), rising, tooHigh), FieldsAre(FloatEq(420), 1170));
    // Seasons change on the first of a month, and winter spans the turn of the year.
    for (const auto& [month, season] : {std::pair(2, Season::Winter),
                                        {3, Season::Spring},
                                        {8, Season::Summer},
                                        {11, Season::Autumn},
                                        {12, Season::Winter}})
        EXPECT_EQ(GetSeason(Date(2024, month, 1)), season);
}

}  // namespace
}  // namespace Corvane::Tumbra2
