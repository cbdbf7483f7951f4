#pragma once

#include "bake/formula/Value.h"

#include <map>
#include <string_view>

namespace Corvane::Bake {

/// A parsed formula. Operators, lists and channel picks are calls too, of the functions "+", "[" and ".".
struct Formula {
    enum class Kind { Literal, Name, Call };

    Kind kind = Kind::Literal;
    Value literal;
    std::string name;
    std::vector<Formula> arguments;

    /// Throws `DataError`, quoting the place of a mistake.
    static Formula Parse(std::string_view text);
};

/// A named formula; with parameters, a function.
struct Definition {
    std::vector<std::string> parameters;
    Formula formula;
};

using Definitions = std::map<std::string, Definition, std::less<>>;

}  // namespace Corvane::Bake
