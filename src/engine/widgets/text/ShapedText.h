#pragma once

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/RichText.h"

namespace Corvane::Engine {

/// A text as glyphs on one endless line, with the places where it may be broken. Lengths are canvas units.
class ShapedText {
public:
    enum class Break { Never, Allowed, Forced };

    struct Glyph {
        const Font* font = nullptr;
        std::uint32_t id = 0;
        std::size_t byte = 0;  ///< In the plain text.
        float size = 0;
        std::optional<Color> color;
        float pen = 0;  ///< From the start of the text.
        float advance = 0;
        Vector2 offset;  ///< From the pen.
        Break breakAfter = Break::Never;
        bool isBlank = false;
        bool isRuby = false;
    };

    struct Line {
        std::size_t begin = 0;  ///< Its glyphs.
        std::size_t end = 0;
        float width = 0;     ///< Without the blanks at its end.
        float baseline = 0;  ///< Down from the top of the block.
    };

    struct Block {
        std::vector<Line> lines;
        Vector2 size;
    };

    ShapedText() = default;
    /// `letterSpacing` is in ems.
    ShapedText(const RichText& text, float letterSpacing = 0);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    /// A word that is wider than `width` is broken anywhere.
    Block Wrap(float width, float lineSpacing = 1) const;

    /// The pen before the character at `byte`, and the other way round, for the caret of a single line.
    float PenAt(std::size_t byte) const;
    std::size_t ByteNear(float pen) const;

private:
    void AddSpan(const RichText& text, const RichText::Span& span, std::string_view breaks, float letterSpacing);
    void AddRuby(const RichText::Span& span, float spanStart);
    std::size_t EndOfLine(std::size_t begin, float width) const;

    std::vector<Glyph> _glyphs;
    float _length = 0;
    std::size_t _bytes = 0;
};

}  // namespace Corvane::Engine
