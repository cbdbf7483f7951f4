#pragma once

#include <string>
#include <string_view>

namespace Corvane::Testing {

/// The bytes of "0a ff": two digits each, with blanks wherever they help the eye.
inline std::string Hex(std::string digits)
{
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace Corvane::Testing
