#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Bake {

/// Throws when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

/// Makes the folders above the file. A bake that is cut short leaves the old file or the new, never half of one.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Corvane::Bake
