#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Corvane::Bake {

struct BakeReport {
    std::vector<std::string> made;    ///< Resource paths.
    std::vector<std::string> errors;  ///< Each names its file and its asset.
};

/// Brings `bakedFolder` up to date: makes what is missing, or was made from another recipe or by another
/// `bakerVersion`, and removes what an earlier bake made and no recipe makes now. A recipe that fails does not stop the
/// others; one that cannot be read throws.
BakeReport BakeAll(const std::filesystem::path& recipeFolder, const std::filesystem::path& bakedFolder,
                   std::size_t bakerVersion);

}  // namespace Corvane::Bake
