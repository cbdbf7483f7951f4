/*
 * Turns each output name of a recipe into the bytes of a file. The name's ending picks the path:
 * its formula is worked out, checked for numbers that are not finite, and handed to the matching
 * encoder. Pictures and videos are worked out on a canvas of pixels with inputs u and v, sounds on
 * a row of samples with input t, and a sound is mastered before it is encoded. Size, rate and
 * length are bounded before they fix how much is worked out.
 */
#include "bake/media/Media.h"

#include "bake/media/Encoders.h"
#include "bake/sound/Signal.h"

#include <cmath>
#include <optional>

namespace Corvane::Bake {

namespace {

constexpr float MostPixelsAcross = 4096;
constexpr float MostSeconds = 600;
constexpr float MostRate = 96'000;
constexpr float PeakCeiling = 0.85f;  ///< Leaves room for the encoder's overshoot.
constexpr float Knee = 0.65f;         ///< Above this, peaks are rounded off towards the ceiling,
constexpr float MostPeak = 1.7f;      ///< and a sound with peaks above this is turned down first.
constexpr float EndFadeSeconds = 0.03f;

float Bounded(float number, float most, std::string_view name)
{
    // Written as a negated test so that NaN, which fails both comparisons, is refused as well.
    if (!(number > 0 && number <= most))
        throw DataError("{} must be above 0 and at most {}", name, most);
    return number;
}

float Setting(const Recipe& recipe, const std::string& name)
{
    return Evaluator(recipe.definitions).Get(name).Number();
}

Value Finite(Value value)
{
    for (const Channel& channel : value.channels)
        for (const float number : channel.Numbers())
            if (!std::isfinite(number))
                throw DataError("the result is not a number in some place; look for a division by zero");
    return value;
}

Evaluator MakeCanvas(const Recipe& recipe)
{
    const std::vector<float> size = Evaluator(recipe.definitions).Get("size").List();
    // The first entry is the width and the last the height, so a single number gives a square.
    // Fractions are rounded up: 99.5 makes 100 pixels.
    const int width = static_cast<int>(std::ceil(Bounded(size.front(), MostPixelsAcross, "size")));
    const int height = static_cast<int>(std::ceil(Bounded(size.back(), MostPixelsAcross, "size")));
    Evaluator canvas(recipe.definitions, {width, height});
    const std::size_t pixels = canvas.domain.Size();
    // Taken at pixel centres: four pixels across have u at 0.125, 0.375, 0.625 and 0.875. Sample
    // relies on the same half pixel.
    canvas.SetInput("u", Channel::Generate(pixels, [=](int index) { return (index % width + 0.5f) / width; }));
    canvas.SetInput("v", Channel::Generate(pixels, [=](int index) {
                        const int row = index / width;
                        return (row + 0.5f) / height;
                    }));
    return canvas;
}

std::string MakeVideo(const Recipe& recipe, const std::string& output)
{
    const float rate = std::ceil(Bounded(Setting(recipe, "rate"), 120, "rate"));
    // A part of a frame counts as a whole one: a length of 2.01 at rate 24 gives 48.24, hence 49
    // frames. As both factors are above 0, there is a last frame for EncodeTheora to mark.
    const float frames = std::ceil(Bounded(Setting(recipe, "length"), MostSeconds, "length") * rate);
    Evaluator canvas = MakeCanvas(recipe);
    const auto frame = [&](int index) {
        canvas.SetInput("t", index / rate);
        return Finite(canvas.Get(output));
    };
    return EncodeTheora(frame, static_cast<int>(frames), static_cast<int>(rate), canvas.domain);
}

float RoundOff(float sample)
{
    constexpr float Room = PeakCeiling - Knee;
    // Above the knee the result is 0.65 + 0.2 * excess / (0.2 + excess): 0.85 becomes 0.75, and
    // 1.7 about 0.82. The curve leaves the knee at slope 1, so it has no corner there.
    const float excess = std::fabs(sample) - Knee;
    return excess > 0 ? std::copysign(Knee + Room * excess / (Room + excess), sample) : sample;
}

/// Brings a sound to its loudness, or as near as its peaks allow, and lets one that does not loop end in silence.
Value Master(const Value& raw, float loudness, const Domain& domain)
{
    const Value spread = EachChannel(raw, [&](const Channel& channel) { return channel.Spread(domain.Size()); });
    const Value loud = AtLevel(spread, loudness, domain);
    // Starting at MostPeak keeps the gain at 1 or below: a peak of 3.4 halves the sound, one of
    // 1.2 leaves the gain at 1.
    float peak = MostPeak;
    for (const Channel& channel : loud.channels)
        for (const float sample : channel.Numbers())
            peak = std::max(peak, std::fabs(sample));
    const Value sound = Map(loud, [gain = MostPeak / peak](float sample) { return RoundOff(gain * sample); });
    if (domain.loops)
        return sound;
    const float end = domain.Size() / domain.rate;
    // The factor is 1 until the last 0.03 seconds and then falls in a straight line; 0.015 seconds
    // before the end it is 0.5.
    return sound * Map(SampleTimes(domain), [=](float time) { return std::min(1.f, (end - time) / EndFadeSeconds); });
}

std::string MakeSound(const Recipe& recipe, const std::string& output)
{
    const float rate = Bounded(Setting(recipe, "rate"), MostRate, "rate");
    const float length = Bounded(Setting(recipe, "length"), MostSeconds, "length");
    const Domain domain{.width = std::max(2, static_cast<int>(std::lround(length * rate))),
                        .rate = rate,
                        .loops = Setting(recipe, "loop") != 0};
    Evaluator tape(recipe.definitions, domain);
    tape.SetInput("t", SampleTimes(domain));
    return EncodeVorbis(Master(Finite(tape.Get(output)), Setting(recipe, "loudness"), domain), domain);
}

}  // namespace

std::vector<std::string> MakeFiles(const Recipe& recipe)
{
    std::vector<std::string> files;
    std::optional<Evaluator> canvas;  // The maps of a surface share their work.
    for (const std::string& output : recipe.outputs) {
        if (output.ends_with(".ogg")) {
            files.push_back(MakeSound(recipe, output));
        } else if (output.ends_with(".ogv")) {
            files.push_back(MakeVideo(recipe, output));
        } else if (output.ends_with(".png")) {
            if (!canvas)
                canvas.emplace(MakeCanvas(recipe));
            files.push_back(EncodePng(Finite(canvas->Get(output)), canvas->domain));
        } else {
            throw DataError("{}: only .png, .ogg and .ogv files can be made", output);
        }
    }
    return files;
}

}  // namespace Corvane::Bake
