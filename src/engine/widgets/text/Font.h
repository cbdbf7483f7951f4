#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

/// One face of Noto Sans CJK, which has all of the game's languages. It lives for the whole run.
class Font {
public:
    /// Lengths are in ems.
    struct Glyph {
        std::uint32_t id = 0;    ///< 0 when the font lacks the character.
        std::uint32_t byte = 0;  ///< Where its characters begin in the text.
        float advance = 0;
        Vector2 offset;
    };

    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;                        ///< Pixels from the pen to its left edge...
        int top = 0;                         ///< ...and up to its top edge.
        std::vector<std::uint8_t> coverage;  ///< Rows from the top down.
    };

    /// The face with the character forms of the selected language. Throws an error that says what to install.
    static const Font& Selected(bool bold);

    Font(const std::string& family, bool bold);
    ~Font();

    std::vector<Glyph> Shape(std::string_view text) const;
    Bitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace Corvane::Engine
