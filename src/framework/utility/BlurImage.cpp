/*
 * Blurs a texture by copying it to four 8-bit channels and running three box blurs over each
 * channel, every one a horizontal and then a vertical pass. The box widths are derived from the
 * standard deviation. Two buffers of ints swap roles between the passes, so the order of the calls
 * decides which one holds the result. The passes all end in one routine that slides a window along
 * rows or columns and shares the lines among parallel jobs.
 */
#include "framework/utility/BlurImage.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Corvane::Tumbra2::BlurImage {
namespace {

constexpr int Boxes = 3;
constexpr int Channels = 4;
constexpr int MostWorkers = 8;

/// The rows or the columns of a channel.
struct Lines {
    int count, length;
    int spacing;  ///< From one line to the next...
    int stride;   ///< ...and from one value to the next along it.
};

void BlurLines(std::span<const int> source, std::span<int> target, Lines lines, int radius)
{
    // The window of 2 * radius + 1 values may be no longer than the line: 9 values allow a radius
    // of at most 4.
    if (radius < 0 || radius > (lines.length - 1) / 2)
        throw OutOfRangeError("radius", radius);
    if (std::min(source.size(), target.size()) < static_cast<std::size_t>(lines.count) * lines.length)
        throw OutOfRangeError("colorChannel");

    const double share = 1.0 / (2 * radius + 1);
    Jobs::ParallelFor(MostWorkers, [&](int band) {
        for (int line = lines.count * band / MostWorkers; line < lines.count * (band + 1) / MostWorkers; ++line) {
            const auto index = [&](int place) {
                // Places beyond either end read the edge value, which is how the edges go on for
                // ever.
                return line * lines.spacing + std::clamp(place, 0, lines.length - 1) * lines.stride;
            };
            int sum = 0;
            // Starts with the window of the place before the first, so that the loop below can
            // treat every place alike. For 10, 20, 60 and radius 1 the sum is 30; it then becomes
            // 40, 90 and 140, which gives 13, 30 and 47. The source must stay unchanged meanwhile,
            // since values are read again when they leave the window.
            for (int place = -radius - 1; place < radius; ++place)
                sum += source[index(place)];
            for (int place = 0; place < lines.length; ++place) {
                sum += source[index(place + radius)] - source[index(place - radius - 1)];
                target[index(place)] = static_cast<int>(std::lrint(sum * share));
            }
        }
    });
}

void BlurChannel(Image& image, int channel, int radial)
{
    const std::span<std::uint8_t> bytes = image.Bytes();
    std::vector<int> values(bytes.size() / Channels), blurred(values.size());
    for (std::size_t pixel = 0; pixel < values.size(); ++pixel)
        values[pixel] = bytes[pixel * Channels + channel];
    gaussBlur_4(values, blurred, image.Width(), image.Height(), radial);
    for (std::size_t pixel = 0; pixel < values.size(); ++pixel)
        bytes[pixel * Channels + channel] = static_cast<std::uint8_t>(std::clamp(blurred[pixel], 0, 255));
}

}  // namespace

std::shared_ptr<Texture> GaussianBlur(const Texture& tex, int radial)
{
    // Checked before anything is copied or recorded. A `radial` of 4 gives widths 7, 7 and 9, so
    // the shorter side needs at least 9 pixels.
    if (std::ranges::max(boxesForGauss(radial, Boxes)) > std::min(tex.Width(), tex.Height()))
        throw OutOfRangeError("radial", radial);
    Radial = radial;
    const auto start = std::chrono::steady_clock::now();

    std::shared_ptr<Texture> copy = ChangeFormat(tex, PixelFormat::Rgba8);
    Log::Info("Rgba8");
    for (int channel = 0; channel < Channels; ++channel)
        BlurChannel(copy->EditPixels(), channel, radial);

    TimeUsedMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Finish Blur. Time:{}", NumberText::General(TimeUsedMilliseconds));
    return copy;
}

Task<std::shared_ptr<Texture>> GaussianBlurAsync(const Texture& tex, int radial)
{
    co_return GaussianBlur(tex, radial);
}

std::shared_ptr<Texture> ChangeFormat(const Texture& oldTexture, PixelFormat newFormat)
{
    return std::make_shared<Texture>(oldTexture.Pixels().Converted(newFormat));
}

std::vector<int> boxesForGauss(int sigma, int n)
{
    if (sigma < -Image::LongestSide || sigma > Image::LongestSide)
        throw OutOfRangeError("sigma", sigma);
    if (n < 1)
        throw OutOfRangeError("n", n);
    // A box of width w has variance (w * w - 1) / 12, so the widths must satisfy: sum of (w * w -
    // 1) = 12 * sigma * sigma. The product is taken in double, which keeps it from overflowing an
    // int.
    const double spread = 12.0 * sigma * sigma;
    // The ideal common width, rounded down to an odd number so that a box has a centre. For sigma
    // 4 and 3 boxes, the root of 65 is cut to 8, which gives 7.
    const int narrow = (static_cast<int>(std::sqrt(std::floor(spread / n) + 1)) - 1) | 1;
    // Solves the variance equation for the number of narrow boxes, the others being 2 wider. For
    // sigma 4 it is (192 - 240) / -32 = 1.5, which rounds to the even 2.
    const long narrowCount = std::lrint((spread - n * (narrow + 1.0) * (narrow + 3.0)) / (-4.0 * narrow - 4));
    std::vector<int> widths;
    for (int box = 0; box < n; ++box)
        widths.push_back(box < narrowCount ? narrow : narrow + 2);
    return widths;
}

void gaussBlur_4(std::span<int> colorChannel, std::span<int> destChannel, int w, int h, int r)
{
    const std::vector<int> widths = boxesForGauss(r, Boxes);
    // Half an odd width, rounded down, is its radius. After three alternating blurs the result
    // lies in `destChannel`.
    boxBlur_4(colorChannel, destChannel, w, h, widths[0] / 2);
    boxBlur_4(destChannel, colorChannel, w, h, widths[1] / 2);
    boxBlur_4(colorChannel, destChannel, w, h, widths[2] / 2);
}

void boxBlur_4(std::span<int> colorChannel, std::span<int> destChannel, int w, int h, int r)
{
    if (destChannel.size() != colorChannel.size())
        throw OutOfRangeError("destChannel");
    std::ranges::copy(colorChannel, destChannel.begin());
    // The copy above lets this pass read from `destChannel` while it overwrites `colorChannel`;
    // the vertical pass then brings the result back.
    boxBlurH_4(destChannel, colorChannel, w, h, r);
    boxBlurT_4(colorChannel, destChannel, w, h, r);
}

void boxBlurH_4(std::span<const int> colorChannel, std::span<int> dest, int w, int h, int radial)
{
    BlurLines(colorChannel, dest, {.count = h, .length = w, .spacing = w, .stride = 1}, radial);
}

void boxBlurT_4(std::span<const int> colorChannel, std::span<int> dest, int w, int h, int r)
{
    BlurLines(colorChannel, dest, {.count = w, .length = h, .spacing = 1, .stride = w}, r);
}

}  // namespace Corvane::Tumbra2::BlurImage
