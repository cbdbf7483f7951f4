#pragma once

#include "bake/formula/Formula.h"

#include <cstdint>
#include <set>

namespace Corvane::Bake {

using Names = std::map<std::string, Value, std::less<>>;

/// Where formulas are worked out: the pixels of a picture, or the samples of a sound, which is one pixel high.
struct Domain {
    int width = 1;
    int height = 1;
    float rate = 0;  ///< Samples a second; 0 for a picture.
    bool loops = false;
    std::uint32_t seed = 0;  ///< Tells the noise of one note from that of another.

    std::size_t Size() const { return static_cast<std::size_t>(width) * height; }
};

/// Works out formulas over a whole domain at once, each name only once.
class Evaluator {
public:
    explicit Evaluator(const Definitions& definitions, Domain domain = {});

    /// An input hides a definition of its name. Setting it again forgets only what was worked out from it.
    void SetInput(const std::string& name, Value value);
    /// Throws `DataError`, naming the chain of definitions that leads to a mistake.
    Value Get(const std::string& name);
    Value Evaluate(const Formula& formula, const Names& locals);

    const Definitions& definitions;
    const Domain domain;

private:
    struct Known {
        Value value;
        std::set<std::string> inputs;  ///< Those it was worked out from.
    };

    Value Apply(const Formula& call, const Names& locals);
    Value Expand(const std::string& name, std::vector<Value> arguments);

    std::map<std::string, Known> _known;
    std::set<std::string> _inputsRead;
    std::set<std::string> _underWay;
};

/// What a built-in function is handed. An argument is worked out each time it is asked for.
struct Call {
    Evaluator& evaluator;
    const Domain& domain;
    std::span<const Formula> arguments;
    const Names& locals;

    Value operator[](std::size_t index) const { return evaluator.Evaluate(arguments[index], locals); }
    float Number(std::size_t index, float absent = 0) const;
    /// An argument of one channel, with a number for every place of the domain.
    Channel Field(std::size_t index) const { return (*this)[index].Single().Spread(domain.Size()); }
    std::uint32_t Seed(std::size_t index) const { return static_cast<int>(Number(index)) + domain.seed; }
};

struct Function {
    std::size_t leastArguments;
    std::size_t mostArguments;
    Value (*apply)(const Call&);
};

using Functions = std::map<std::string_view, Function>;
inline constexpr std::size_t AnyNumber = SIZE_MAX;

Functions MathFunctions();
Functions NoiseFunctions();
Functions PathFunctions();
Functions ImageFunctions();
Functions OscillatorFunctions();
Functions FilterFunctions();
Functions PlayerFunctions();

}  // namespace Corvane::Bake
