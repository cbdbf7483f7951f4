/*
 * Stores pixels as packed bytes and hands them out as `Color`. OffsetOf turns a place into a byte
 * offset, and also gives the size of the whole buffer. GetPixel clamps a place, while SetPixel
 * throws for one outside. Sample, Fill and Converted go through these two, so they need no code of
 * their own for the single formats.
 */
#include "engine/render/resources/Image.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Corvane::Engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format)
{
    return format == PixelFormat::RgbaFloat ? sizeof(Color) : format == PixelFormat::Rgba8 ? 4 : 1;
}

std::uint8_t ToByte(float channel)
{
    // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. NaN fails the comparison and
    // gives 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Image::Image(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format)
{
    // The offset of the row past the last is the byte count. The sign is tested first, since a
    // negative side would wrap to a huge `std::size_t`.
    if (std::min(width, height) < 0 || std::max(width, height) > LongestSide || OffsetOf(0, height) > MostBytes)
        throw DataError("An image cannot be {} by {} pixels", width, height);
    _bytes.resize(OffsetOf(0, height));
}

Color Image::GetPixel(int x, int y) const
{
    // An image without pixels has to leave here: the clamps below need an upper limit of at least
    // 0.
    if (_bytes.empty())
        return Color::Clear;
    const std::uint8_t* pixel = &_bytes[OffsetOf(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
    Color color = Color::White;
    switch (_format) {
    case PixelFormat::Rgba8: return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    case PixelFormat::RgbaFloat: std::memcpy(&color, pixel, sizeof color); break;
    case PixelFormat::Alpha8: color.a = *pixel / 255.0f; break;
    }
    return color;
}

void Image::SetPixel(int x, int y, Color color)
{
    if (x < 0 || x >= _width || y < 0 || y >= _height)
        throw OutOfRangeError("pixel");
    std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    switch (_format) {
    case PixelFormat::Rgba8:
        for (const float channel : {color.r, color.g, color.b, color.a})
            *pixel++ = ToByte(channel);
        break;
    case PixelFormat::RgbaFloat: std::memcpy(pixel, &color, sizeof color); break;
    case PixelFormat::Alpha8: *pixel = ToByte(color.a); break;
    }
}

void Image::Fill(Color color)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            SetPixel(x, y, color);
}

Color Image::Sample(Vector2 place) const
{
    const Vector2 exact = place * Vector2(_width, _height);
    const Vector2 corner = glm::floor(exact);
    const Vector2 blend = exact - corner;
    // Clamped to fit an `int`; at either limit both neighbours read the same edge pixel. In a
    // width of 4, x = 0.375 gives 1.5: half of pixel 1 and half of pixel 2.
    const int x = RoundToInt(Clamp(corner.x, -1, LongestSide));
    const int y = RoundToInt(Clamp(corner.y, -1, LongestSide));
    const auto row = [&](int at) { return LerpUnclamped(GetPixel(x, at), GetPixel(x + 1, at), blend.x); };
    return LerpUnclamped(row(y), row(y + 1), blend.y);
}

Image Image::Converted(PixelFormat format) const
{
    if (format == _format)
        return *this;
    // Goes through `Color`, so `Alpha8` keeps only the alpha, and `Rgba8` limits channels to 0 to
    // 1.
    Image converted(_width, _height, format);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            converted.SetPixel(x, y, GetPixel(x, y));
    return converted;
}

std::size_t Image::OffsetOf(int x, int y) const
{
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel(_format);
}

}  // namespace Corvane::Engine
