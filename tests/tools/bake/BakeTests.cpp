#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/Recipe.h"
#include "bake/formula/Evaluator.h"
#include "bake/sound/Score.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace Corvane::Bake {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;

/// A recipe folder that holds the shipped libraries and one book of the test's.
class Bakery : public Test {
protected:
    void SetUp() override
    {
        fs::copy(Testing::SourceFolder() / "content/Recipes/Library", _recipes.Path() / "Library");
    }

    BakeReport Bake(std::string_view library, std::string_view assets, std::size_t version = 1)
    {
        _recipes.Write("Book.json", fmt::format(R"({{"use": ["Library/{}"], "assets": {{{}}}}})", library, assets));
        return BakeAll(_recipes.Path(), _baked.Path(), version);
    }

    fs::path Baked(std::string_view file) const { return _baked.Path() / file; }

private:
    Testing::TemporaryFolder _recipes;
    Testing::TemporaryFolder _baked;
};

struct Picture {
    explicit Picture(const fs::path& file)
    {
        EXPECT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << file;
        image.format = PNG_FORMAT_RGBA;
        bytes.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    }

    int At(int x, int y, int channel) const { return bytes.at((y * image.width + x) * 4 + channel); }

    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<unsigned char> bytes;
};

/// A sound's samples, channel by channel, and its rate.
struct Recording {
    explicit Recording(const fs::path& file)
    {
        OggVorbis_File decoder;
        if (ov_fopen(file.c_str(), &decoder) != 0)
            throw DataError("{} cannot be decoded", file.string());
        rate = static_cast<float>(ov_info(&decoder, -1)->rate);
        channels.resize(ov_info(&decoder, -1)->channels);
        float** read = nullptr;
        for (long count; (count = ov_read_float(&decoder, &read, 4096, nullptr)) > 0;)
            for (std::size_t channel = 0; channel < channels.size(); ++channel)
                channels[channel].insert(channels[channel].end(), read[channel], read[channel] + count);
        ov_clear(&decoder);
    }

    std::vector<std::vector<float>> channels;
    float rate = 0;
};

std::vector<float> DecodeFirstChannel(const fs::path& file)
{
    return Recording(file).channels.front();
}

float StepAtSeam(const std::vector<float>& samples)
{
    return std::fabs(samples.front() - samples.back());
}

float LargestStep(std::span<const float> samples)
{
    float largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::fabs(samples[index] - samples[index - 1]));
    return largest;
}

/// How much a loop kinks where its end meets its start, against the sound on either side: the sharpest bend (second
/// difference) across the seam, over the 99th percentile of the bends in the fifth of a second around it. A click, or
/// a tail cut off at the end, bends the wave more than its neighbours do; a note that begins on the first beat bends
/// it no more than the other notes there.
float KinkAtSeam(const std::vector<float>& samples, float rate)
{
    const auto side = static_cast<std::size_t>(0.1f * rate);
    std::vector<float> around(samples.end() - side, samples.end());
    around.insert(around.end(), samples.begin(), samples.begin() + side);
    std::vector<float> bends, seam;
    for (std::size_t index = 1; index + 1 < around.size(); ++index) {
        const float bend = std::fabs(around[index + 1] - 2 * around[index] + around[index - 1]);
        (index + 1 >= side && index <= side ? seam : bends).push_back(bend);
    }
    const auto high = bends.begin() + static_cast<std::ptrdiff_t>(0.99 * static_cast<double>(bends.size()));
    std::nth_element(bends.begin(), high, bends.end());
    return *std::max_element(seam.begin(), seam.end()) / std::max(*high, 1e-6f);
}

TEST_F(Bakery, MakesTheSameBytesEveryTime)
{
    const std::string_view assets = R"json(
        "Noise": {"length": 0.3, "out": "hall(scatter(hiss(1), .1, 5, .2, 2) + play(piano, .1, 'C4:.1 E4'), 1, 1)"},
        "Cloud": {".ogg": 0, "size": 18, "rate": 8000, "length": 0.001, ".png": "noise([u, v], 3, 2) * [1, 1, 1]"})json";
    ASSERT_THAT(Bake("Instruments", assets).errors, IsEmpty());
    const std::string sound = ReadBytes(Baked("Noise.ogg")), picture = ReadBytes(Baked("Cloud.png"));
    ASSERT_THAT(Bake("Instruments", assets, 2).made, SizeIs(2));
    EXPECT_EQ(ReadBytes(Baked("Noise.ogg")), sound);
    EXPECT_EQ(ReadBytes(Baked("Cloud.png")), picture);
}

TEST_F(Bakery, MakesOnlyWhatChangedAndRemovesWhatIsGone)
{
    const std::string a = R"("A": {"size": 2, ".png": "white"})", b = R"("B": {"size": 2, ".png": "#ff0000"})";
    const std::string otherB = R"("B": {"size": 2, ".png": "#00ff00"})";
    EXPECT_THAT(Bake("Picture", a + ',' + b).made, UnorderedElementsAre("A", "B"));
    EXPECT_THAT(Bake("Picture", a + ',' + b).made, IsEmpty());
    EXPECT_THAT(Bake("Picture", a + ',' + otherB).made, ElementsAre("B"));

    fs::remove(Baked("A.png"));
    EXPECT_THAT(Bake("Picture", a).made, ElementsAre("A"));
    EXPECT_FALSE(fs::exists(Baked("B.png")));
}

TEST_F(Bakery, NamesTheFileTheAssetAndTheMistake)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Bad": {"length": 1, "out": "2 * hum", "hum": "sine(50"})", "Book.json: Bad: hum: expected ) at the end"},
        {R"("Bad": {"length": 1, "out": "hum"})", "Book.json: Bad: .ogg: out: nothing is named hum"},
        {R"("Bad": {"length": 1, "out": 0, "lop": 1})", "Book.json: Bad: lop is never used"},
        {R"("Bad": {"length": 1, "out": "1 + out"})", "out is defined by itself"},
        {R"("Bad": {"length": 1, "out": "1 / t"})", "division by zero"},
        {R"("Bad": {"length": -1, "out": 0})", "length must be above 0"},
        {R"json("Bad": {"length": 9, "out": "play(0, 0, 'C4:4 | C4:3 |')"})json", "bar line 2 falls on beat 4"},
        {R"("../Bad": {"length": 1, "out": 0})", "leaves the baked folder"},
    };
    for (const auto& [asset, message] : cases)
        for (int attempt = 0; attempt < 2; ++attempt) {  // A failure must not pass for up to date the next time.
            std::vector<std::string> errors;
            try {
                errors = Bake("Sound", asset).errors;
            } catch (const DataError& error) {
                errors = {error.what()};
            }
            EXPECT_THAT(errors, ElementsAre(HasSubstr(std::string(message))));
        }
}

TEST_F(Bakery, NormalsOfABumpLeanOutwardWithGreenUp)
{
    Bake("Surface",
         R"("Bump": {"size": 32, "albedo": "white", "height": "1 - radius", "relief": 0.5, "smoothness": 1})");
    const Picture normal(Baked("Bump_Normal.png"));
    // The sides of the cone rise at 45 degrees: 127.5 * (1 + sin 45) is 218.
    EXPECT_NEAR(normal.At(16, 6, 1), 218, 2);
    EXPECT_NEAR(normal.At(25, 16, 0), 218, 2);
    const Picture mask(Baked("Bump_Mask.png"));
    EXPECT_EQ(mask.At(16, 16, 0), 0);
    EXPECT_EQ(mask.At(16, 16, 3), 255);
}

TEST_F(Bakery, NoiseRepeatsWithTheTile)
{
    Bake("Picture", R"json("Tile": {"size": 16, "at(q)": "[noise(q, [3, 5], 3), cells(q, 4).xz]",
                                    ".png": "[100 * norm(at(uv) - at(uv + [1, -1])), at(uv)]"})json");
    const Picture picture(Baked("Tile.png"));
    for (int place = 0; place < 256; ++place)
        ASSERT_EQ(picture.At(place % 16, place / 16, 0), 0);
    EXPECT_NE(picture.At(2, 2, 2), picture.At(9, 5, 2));
}

TEST_F(Bakery, ALoopMeetsItsOwnStart)
{
    // Cut off plainly, each of these would end near a crest and begin at zero.
    for (const std::string_view sound : {"sine(100.25)", "lowpass(sine(100), 100)", "reverb(sine(101), 1)",
                                         "play(sin(100.5 * t), 2, 'r:.5 C4:.1') + .01 * sine(100)"}) {
        Bake("Sound", fmt::format(R"("Loop": {{"length": 1, "loop": 1, "out": "{}"}})", sound));
        const std::vector<float> samples = DecodeFirstChannel(Baked("Loop.ogg"));
        ASSERT_EQ(samples.size(), 44100u) << sound;
        EXPECT_LT(StepAtSeam(samples), 0.015f) << sound;
    }
}

TEST(ShippedSounds, DoNotClipAndLoopWithoutAClick)
{
    int loopCount = 0, backdrops = 0;
    for (const Recipe& recipe : ReadRecipes(Testing::SourceFolder() / "content/Recipes")) {
        if (recipe.outputs.front() != ".ogg")
            continue;
        SCOPED_TRACE(recipe.path);
        const Recording recording(Testing::BuildFolder() / "baked" / (recipe.path + ".ogg"));
        const bool loops = Evaluator(recipe.definitions).Get("loop").Number() != 0;
        // The kink is measured in the music and the ambiences. Over the pure tones of the short machine and rolling
        // loops the codec's own noise, which differs at the two ends of a file, bends the wave at the seam by a few
        // thousandths, and this measure cannot tell that from a fault.
        const bool backdrop = recipe.path.starts_with("Music/") || recipe.path.starts_with("Sounds/Ambience/");
        for (const std::vector<float>& samples : recording.channels) {
            const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
            EXPECT_LT(std::max(-*lowest, *highest), 1);
            if (loops) {
                const std::span<const float> all(samples);
                EXPECT_LE(StepAtSeam(samples),
                          1.5f * std::max(LargestStep(all.first(2000)), LargestStep(all.last(2000))));
            }
            if (loops && backdrop) {
                EXPECT_LT(KinkAtSeam(samples, recording.rate), 1);
                ++backdrops;
            }
        }
        loopCount += loops;
    }
    EXPECT_GT(loopCount, 0);
    EXPECT_GT(backdrops, 0);
}

TEST(Formula, FollowsArithmeticAndForgetsOnlyWhatAnInputChanges)
{
    const Definitions definitions = {{"sum", {{}, Formula::Parse("-2 ^ 2 + 9 - 3 - 1 + 8 / 2 * [1, twice].y")}},
                                     {"twice", {{}, Formula::Parse("2 * t")}},
                                     {"still", {{}, Formula::Parse("1 + 2")}}};
    Evaluator evaluator(definitions);
    evaluator.SetInput("t", 1.f);
    EXPECT_EQ(evaluator.Get("sum").Number(), 9);
    const Value still = evaluator.Get("still");
    evaluator.SetInput("t", 2.f);
    EXPECT_EQ(evaluator.Get("sum").Number(), 17);
    EXPECT_EQ(evaluator.Get("still")[0].Numbers().data(), still[0].Numbers().data());
}

TEST(Score, ReadsTunesAndVoicesChords)
{
    EXPECT_THAT(ReadTune("A4:1.5 r Bb3+C#5:1 |", 4), ElementsAre(Note{0, 1.5f, 69}, Note{3, 1, 58}, Note{3, 1, 73}));
    // From middle C upward, A minor is C E A; the figure starts anew, and is cut short, in G over B.
    EXPECT_THAT(Accompany("Am:3 G/B:1.5", "b:1 2 4", "C4", 4),
                ElementsAre(Note{0, 1, 69}, Note{1, 1, 64}, Note{2, 1, 72}, Note{3, 1, 71}, Note{4, 0.5f, 67}));
}

}  // namespace
}  // namespace Corvane::Bake
