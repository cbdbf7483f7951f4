/*
 * Lays out rich text as glyphs on one endless line and cuts that line to a width on demand. The
 * constructor finds the places for breaks over the whole text, then AddSpan shapes each span and
 * advances the shared _length, and AddRuby hangs a reading on it. Wrap only reads the glyphs, so
 * one shaped text can be wrapped at many widths. Glyph bytes have to stay in ascending order for
 * the search in PenAt.
 */
#include "engine/widgets/text/ShapedText.h"

#include <linebreak.h>

#include <algorithm>
#include <utility>

namespace Corvane::Engine {
namespace {

// In ems. They put the middle of capitals and of ideographs in the middle of the line.
constexpr float Ascent = 1.01f;
constexpr float Descent = 0.27f;

constexpr float RubyScale = 0.5f;
constexpr float RubyRise = 0.98f;  // Ems of the text under it.
// Keeps rounding from breaking a line that is exactly as wide as the room.
constexpr float WidthSlack = 0.05f;

}  // namespace

ShapedText::ShapedText(const RichText& text, float letterSpacing) : _bytes(text.plain.size())
{
    // The line-breaking library sets up its tables once, before their first use.
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::string breaks(_bytes, LINEBREAK_NOBREAK);
    // Run over the whole text and not span by span, so that a mere change of style does not count
    // as a place to break.
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.plain.data()), _bytes, nullptr, breaks.data());
    for (const RichText::Span& span : text.spans)
        AddSpan(text, span, breaks, letterSpacing);
}

void ShapedText::AddSpan(const RichText& text, const RichText::Span& span, std::string_view breaks, float letterSpacing)
{
    const Font& font = Font::Selected(span.style.bold);
    const std::string_view part = std::string_view(text.plain).substr(span.begin, span.end - span.begin);
    const std::vector<Font::Glyph> shaped = font.Shape(part);
    const float size = span.style.size;
    const float spanStart = _length;

    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const bool isLast = i + 1 == shaped.size();
        const std::size_t end = isLast ? part.size() : shaped[i + 1].byte;
        const char first = part[shaped[i].byte];
        const bool isControl = static_cast<unsigned char>(first) < ' ';
        // The library marks a break on the last byte of a character. When several glyphs share a
        // starting byte, only the last of them reaches further than it and may break. Text under a
        // reading stays whole, so only its last glyph can carry a break.
        const bool mayBreak = end > shaped[i].byte && breaks[span.begin + end - 1] <= LINEBREAK_ALLOWBREAK &&
                              (span.ruby.empty() || isLast);
        // Half the letter spacing goes before the glyph and half after: 0.1 em at size 36 widens
        // the advance by 3.6 and moves the picture by 1.8.
        _glyphs.push_back({.font = &font,
                           .id = shaped[i].id,
                           .byte = span.begin + shaped[i].byte,
                           .size = size,
                           .color = span.style.color,
                           .pen = _length,
                           .advance = isControl ? 0 : (shaped[i].advance + letterSpacing) * size,
                           .offset = (shaped[i].offset + Vector2(letterSpacing / 2, 0)) * size,
                           .breakAfter = first == '\n' ? Break::Forced
                                         : mayBreak    ? Break::Allowed
                                                       : Break::Never,
                           .isBlank = isControl || first == ' '});
        _length += _glyphs.back().advance;
    }
    if (!span.ruby.empty() && !shaped.empty())
        AddRuby(span, spanStart);
}

/// The reading's glyphs take no room. They hang on the end of the span, and take over its break.
void ShapedText::AddRuby(const RichText::Span& span, float spanStart)
{
    const Font& font = Font::Selected(span.style.bold);
    const std::vector<Font::Glyph> shaped = font.Shape(span.ruby);
    const float size = span.style.size * RubyScale;
    float width = 0;
    for (const Font::Glyph& glyph : shaped)
        width += glyph.advance * size;

    // The break moves behind the reading; otherwise a line could end between the text and its
    // reading.
    const Break breakAfter = std::exchange(_glyphs.back().breakAfter, Break::Never);
    // Centres the reading, counting back from the span's end. Over text from 0 to 60, a reading 30
    // wide gets -45 and covers 15 to 45.
    Vector2 offset((spanStart - _length - width) / 2, span.style.size * RubyRise);
    for (const Font::Glyph& glyph : shaped) {
        // The byte is the span's end, which keeps the order that PenAt searches by.
        _glyphs.push_back(
            {&font, glyph.id, span.end, size, span.style.color, _length, 0, offset + glyph.offset * size});
        _glyphs.back().isRuby = true;
        offset.x += glyph.advance * size;
    }
    _glyphs.back().breakAfter = breakAfter;
}

std::size_t ShapedText::EndOfLine(std::size_t begin, float width) const
{
    // Equal to begin as long as no place to break has been passed.
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        const bool overflows = glyph.pen + glyph.advance - _glyphs[begin].pen > width + WidthSlack;
        // With glyphs 10 wide and a width of 35, "ab cd" overflows at the c and is cut after the
        // space. Without a break it is cut before the overflowing glyph. The first glyph always
        // stays, so every line moves forward. Blanks may hang over the edge.
        if (overflows && i > begin && !glyph.isBlank && !glyph.isRuby)
            return lastBreak > begin ? lastBreak : i;
        if (glyph.breakAfter == Break::Forced)
            return i + 1;
        if (glyph.breakAfter == Break::Allowed)
            lastBreak = i + 1;
    }
    return _glyphs.size();
}

ShapedText::Block ShapedText::Wrap(float width, float lineSpacing) const
{
    Block block;
    float gap = 0;
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = block.lines.back().end) {
        Line line{begin, EndOfLine(begin, width)};
        float above = 0;
        float below = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = _glyphs[i];
            // A reading makes its line taller: over size 36 it reaches 35.28 + 18.18 = 53.46 above
            // the baseline instead of 36.36.
            above = std::max(above, (glyph.isRuby ? glyph.offset.y : 0) + glyph.size * Ascent);
            below = std::max(below, glyph.size * Descent);
            if (!glyph.isBlank)
                line.width = glyph.pen + glyph.advance - _glyphs[begin].pen;
        }
        // The extra spacing of a line is added before the next one, so none follows the last. Two
        // lines of size 36 at spacing 1.5 take 46.08 + 23.04 + 46.08 = 115.2.
        line.baseline = block.size.y + std::exchange(gap, (above + below) * (lineSpacing - 1)) + above;
        block.size = {std::max(block.size.x, line.width), line.baseline + below};
        block.lines.push_back(line);
    }
    return block;
}

float ShapedText::PenAt(std::size_t byte) const
{
    const auto glyph = std::ranges::lower_bound(_glyphs, byte, {}, &Glyph::byte);
    return glyph == _glyphs.end() ? _length : glyph->pen;
}

std::size_t ShapedText::ByteNear(float pen) const
{
    // The middle of a glyph decides: with one from 0 to 20, a pen at 9 gives its own byte and one
    // at 12 goes on to the next.
    for (const Glyph& glyph : _glyphs)
        if (pen < glyph.pen + glyph.advance / 2)
            return glyph.byte;
    return _bytes;
}

}  // namespace Corvane::Engine
