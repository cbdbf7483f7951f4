#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

/// What the build knows about the program.
namespace Corvane::Tumbra2::Installation {

std::string_view Version();

/// The authored content and the baked assets: beside an installed program, else where they were built.
std::vector<std::filesystem::path> ContentFolders();

}  // namespace Corvane::Tumbra2::Installation
