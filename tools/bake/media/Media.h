#pragma once

#include "bake/Recipe.h"

namespace Corvane::Bake {

/// Works a recipe out, and gives the bytes of each of its outputs in turn.
std::vector<std::string> MakeFiles(const Recipe& recipe);

}  // namespace Corvane::Bake
