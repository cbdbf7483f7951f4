/*
 * Gives formulas the functions that read a picture at places other than the current pixel: blur,
 * slope and sample. Each spreads a channel into a Tile, which holds one number for each pixel and
 * wraps at the edges, so that the result still fits when the picture is laid side by side. Blur
 * makes a new tile in each pass, while the others only read theirs.
 */
#include "bake/formula/Evaluator.h"
#include "bake/formula/FastMath.h"

namespace Corvane::Bake {

namespace {

/// A channel as a picture that repeats on all sides.
struct Tile {
    Tile(const Channel& channel, const Domain& domain)
        : pixels(channel.Spread(domain.Size())), width(domain.width), height(domain.height)
    {
    }

    // The remainder of a negative number can be negative, hence the second step: -1 in a size of 8
    // gives -1, then 7.
    static int Wrap(int place, int size) { return place >= 0 && place < size ? place : (place % size + size) % size; }
    float At(int x, int y) const { return pixels.Numbers()[Wrap(y, height) * width + Wrap(x, width)]; }

    Channel pixels;
    int width;
    int height;
};

Channel Paint(const Domain& domain, auto pixel)
{
    const Channel painted = Channel::Blank(domain.Size());
    for (int y = 0; y < domain.height; ++y)
        for (int x = 0; x < domain.width; ++x)
            painted.Numbers()[y * domain.width + x] = pixel(x, y);
    return painted;
}

/// Averages each row over `reach` pixels to either side, and returns the picture transposed.
Tile BlurRows(const Tile& tile, int reach)
{
    const Tile turned(0.f, {tile.height, tile.width});
    for (int y = 0; y < tile.height; ++y) {
        double sum = 0;
        for (int x = -reach; x <= reach; ++x)
            sum += tile.At(x, y);
        for (int x = 0; x < tile.width; ++x) {
            turned.pixels.Numbers()[x * tile.height + y] = static_cast<float>(sum) / (2 * reach + 1);
            // Moves the window on by one: with reach 1, pixel 0 has the sum of -1, 0 and 1, then 2
            // comes in and -1 drops out. The work for a pixel so stays the same for a large reach.
            sum += tile.At(x + reach + 1, y) - tile.At(x - reach, y);
        }
    }
    return turned;
}

/// blur(picture, pixels)
Value Blur(const Call& call)
{
    const int reach = std::max(1, static_cast<int>(call.Number(1) / 2));
    return EachChannel(call[0], [&](const Channel& channel) {
        Tile tile(channel, call.domain);
        // Each pass transposes the picture, so rows and columns are blurred twice each, and the
        // even number of passes brings it back upright.
        for (int pass = 0; pass < 4; ++pass)
            tile = BlurRows(tile, reach);
        return tile.pixels;
    });
}

/// slope(picture): its rise along u and along v.
Value Slope(const Call& call)
{
    const Tile tile(call[0].Single(), call.domain);
    // The two neighbours lie 2 / width apart in u, so their difference times width / 2 is the rise
    // for a whole step in u.
    return Value(
        {Paint(call.domain, [&](int x, int y) { return (tile.At(x + 1, y) - tile.At(x - 1, y)) * tile.width / 2; }),
         Paint(call.domain, [&](int x, int y) { return (tile.At(x, y + 1) - tile.At(x, y - 1)) * tile.height / 2; })});
}

/// sample(picture, uv): the picture read at other places.
Value Sample(const Call& call)
{
    const Value places = call[1];
    return EachChannel(call[0], [&](const Channel& channel) {
        const Tile tile(channel, call.domain);
        return ZipChannels(places[0], places[1], [&](float u, float v) {
            // Pixel centres lie at half pixels: with width 4, u = 0.5 gives 1.5, halfway between
            // pixels 1 and 2. At u = 0 it gives -0.5, which blends the last pixel with the first.
            const float x = u * tile.width - 0.5f, y = v * tile.height - 0.5f;
            const int left = static_cast<int>(Floor(x)), top = static_cast<int>(Floor(y));
            const auto row = [&](int at) { return std::lerp(tile.At(left, at), tile.At(left + 1, at), x - left); };
            return std::lerp(row(top), row(top + 1), y - top);
        });
    });
}

}  // namespace

Functions ImageFunctions()
{
    return {{"blur", {2, 2, Blur}}, {"slope", {1, 1, Slope}}, {"sample", {2, 2, Sample}}};
}

}  // namespace Corvane::Bake
