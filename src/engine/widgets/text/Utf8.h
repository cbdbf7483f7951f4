#pragma once

#include <string_view>

namespace Corvane::Engine::Utf8 {

constexpr bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Where the character after the one at `offset` begins; at most the end of the text.
constexpr std::size_t Next(std::string_view text, std::size_t offset)
{
    while (offset < text.size() && ++offset < text.size() && IsContinuation(text[offset])) {
    }
    return offset;
}

/// Where the character before `offset` begins; at least 0.
constexpr std::size_t Previous(std::string_view text, std::size_t offset)
{
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

}  // namespace Corvane::Engine::Utf8
