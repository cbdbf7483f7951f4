/*
 * Turns hexadecimal text into a colour of four floats, and sRGB channels into linear ones.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Corvane::Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit, as in "#12345g".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Adds full alpha, so both forms share one layout: "#ff8000" becomes 0xFF8000FF, read as 1,
    // 0.502, 0, 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Linear() const
{
    const auto decode = [](float value) {
        if (value > 1)
            return value;  // Beyond white a channel is an intensity already.
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    // Alpha is coverage, not light, so it stays as it is.
    return {decode(r), decode(g), decode(b), a};
}

}  // namespace Corvane::Engine
