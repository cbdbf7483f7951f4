#pragma once

#include "bake/formula/Formula.h"

#include <filesystem>

namespace Corvane::Bake {

/// How one asset is made.
struct Recipe {
    std::string book;  ///< The file it was written in.
    std::string path;  ///< Its resource path.
    /// Names such as "_Normal.png": each is defined like any other, and is added to `path` to name a file.
    std::vector<std::string> outputs;
    /// Only those that the asset needs.
    Definitions definitions;
    /// The text of those definitions. While it stays the same, so does the asset.
    std::string source;
};

/// The recipes of all JSON files below `folder`. Throws `DataError`, naming the file, the asset and the definition.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace Corvane::Bake
