#pragma once

#include <string>
#include <string_view>

namespace Corvane::Engine {

/// From and to UTF-8. Both throw `DataError` for what is no text.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace Corvane::Engine
