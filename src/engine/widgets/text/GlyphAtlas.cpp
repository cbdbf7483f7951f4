/*
 * Packs rasterized glyphs into one square single-channel texture and remembers where each one
 * went. Find picks a pixel size and looks the glyph up; a miss goes through Add, which takes a
 * cell from Reserve and copies the coverage in. Once a glyph finds no room, new ones get empty
 * entries until MakeRoom starts over.
 */
#include "engine/widgets/text/GlyphAtlas.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int FirstSide = 1024;
constexpr int LargestSide = 4096;
constexpr int Margin = 1;  // Clear texels around a glyph, for the filter to fade into.

/// Small text is drawn at up to twice its size, so it stays even and sharp between pixels and while it moves.
int PixelsPerEm(float onScreen)
{
    // An em of 20 pixels is drawn at 40, one of 60 at 100, and one of 300 stops at 256.
    constexpr float DoubledUpTo = 40;
    constexpr int Largest = 256;
    return std::clamp(RoundToInt(onScreen + std::min(onScreen, DoubledUpTo)), 4, Largest);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(Image(FirstSide, FirstSide, PixelFormat::Alpha8))
{
    _texture.name = "Glyphs";
}

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, std::uint32_t glyph, float screenPixelsPerEm)
{
    const int pixelsPerEm = PixelsPerEm(screenPixelsPerEm);
    const auto [entry, isNew] = _entries.try_emplace({&font, glyph, pixelsPerEm});
    if (isNew)
        entry->second = Add(font.Rasterize(glyph, pixelsPerEm), pixelsPerEm);
    // An empty entry stays in the map too, so the same glyph stays empty until MakeRoom clears it.
    return entry->second;
}

void GlyphAtlas::MakeRoom()
{
    const int side = std::min(_texture.Width() * 2, LargestSide);
    _texture.EditPixels() = Image(side, side, PixelFormat::Alpha8);
    // The old uv values were divided by the former side and point at pixels that are gone.
    _entries.clear();
    _free = {0, 0};
    _shelfHeight = 0;
    _isFull = false;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size)
{
    if (_free.x + size.x > _texture.Width())
        _free = {0, _free.y + std::exchange(_shelfHeight, 0)};
    // The flag stays set, so later glyphs are refused even if they are small enough to fit.
    _isFull |= _free.y + size.y > _texture.Height();
    if (_isFull)
        return std::nullopt;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_free, _free + glm::ivec2(size.x, 0));
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Bitmap& bitmap, int pixelsPerEm)
{
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * Margin;
    const std::optional<glm::ivec2> corner = Reserve(size);
    if (!corner)
        return {};

    const int side = _texture.Width();
    const std::span<std::uint8_t> texels = _texture.EditPixels().Bytes();
    for (int row = 0; row < bitmap.height; ++row) {
        // Coverage rows run from the top down while y grows upwards here, so row 0 lands on the
        // highest y.
        const int y = corner->y + Margin + bitmap.height - 1 - row;
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    texels.begin() + y * side + corner->x + Margin);
    }

    const auto scaled = [&](Vector2 min, float divisor) {
        return Area{min / divisor, (min + Vector2(size)) / divisor};
    };
    return {scaled(Vector2(bitmap.left - Margin, bitmap.top - bitmap.height - Margin), pixelsPerEm),
            scaled(*corner, side)};
}

}  // namespace Corvane::Engine
