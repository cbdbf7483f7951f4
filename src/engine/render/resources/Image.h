#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {

enum class PixelFormat {
    Rgba8,
    RgbaFloat,
    Alpha8,  ///< White, with this coverage.
};

/// Pixels in memory. Row 0 is the bottom row, and texture coordinate (0, 0) the bottom left corner.
class Image {
public:
    static constexpr int LongestSide = 16384;
    static constexpr std::size_t MostBytes = std::size_t{512} << 20;

    Image() = default;
    /// All bytes are 0. Throws `DataError` for a size that is negative or beyond the limits.
    Image(int width, int height, PixelFormat format = PixelFormat::Rgba8);

    /// Reads a PNG file as `Rgba8`, an OpenEXR file as `RgbaFloat`. Throws `DataError`.
    static Image Decode(std::string_view file);
    std::string EncodePng() const;
    /// 32-bit channels, with ZIP compression.
    std::string EncodeExr() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }

    /// A place outside the image stands for the nearest one inside.
    Color GetPixel(int x, int y) const;
    /// Throws the out-of-range error for a place outside the image.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    /// Bilinear, with the edges clamped. (0, 0) is the middle of the first pixel, and x is 1 a whole width further.
    Color Sample(Vector2 place) const;
    Image Converted(PixelFormat format) const;

    /// Row after row, without gaps.
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

private:
    std::size_t OffsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba8;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Corvane::Engine
