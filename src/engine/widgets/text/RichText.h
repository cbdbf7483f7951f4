#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace Corvane::Engine {

struct TextStyle {
    float size = 36;  ///< The em, in canvas units.
    bool bold = false;
    std::optional<Color> color;  ///< None for the label's own.

    bool operator==(const TextStyle&) const = default;
};

/// A text with its tags taken out.
struct RichText {
    /// Bytes of `plain` in one style.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        TextStyle style;
        std::string ruby;  ///< A reading, set small above the span.
    };

    std::string plain;
    std::vector<Span> spans;

    /// Knows <b>, <color=red>, <color=#rrggbb>, <size=36>, <size=60%> and <ruby=reading>, each with its closing tag.
    /// Anything else stays in the text.
    static RichText Parse(std::string_view markup, const TextStyle& style);
    static RichText Literal(std::string_view text, const TextStyle& style);
};

}  // namespace Corvane::Engine
