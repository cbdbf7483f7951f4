#pragma once

#include <string>
#include <string_view>

/// The alphabet of RFC 4648, with padding.
namespace Corvane::Engine::Base64 {

/// One line.
std::string Encode(std::string_view bytes);
/// Skips blanks, tabs and line breaks. Throws `DataError`.
std::string Decode(std::string_view text);

}  // namespace Corvane::Engine::Base64
