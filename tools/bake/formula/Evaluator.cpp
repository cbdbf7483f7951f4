/*
 * Works out formulas by walking their trees. A name is looked up among the locals first, then
 * through `Get`, which keeps its result; a call goes to a built-in function or else to a
 * definition, and its result is not kept. `Get` and `Expand` lead back into `Evaluate`, so one
 * request can run through a chain of definitions. On the way `_inputsRead` gathers the inputs met,
 * and `_underWay` the definitions still open.
 */
#include "bake/formula/Evaluator.h"

#include <utility>

namespace Corvane::Bake {

namespace {

Functions Gather(std::initializer_list<Functions> groups)
{
    Functions all;
    for (const Functions& group : groups)
        all.insert(group.begin(), group.end());
    return all;
}

const Functions& BuiltInFunctions(const Domain& domain)
{
    static const Functions picture = Gather({MathFunctions(), NoiseFunctions(), PathFunctions(), ImageFunctions()});
    static const Functions sound =
        Gather({MathFunctions(), OscillatorFunctions(), FilterFunctions(), PlayerFunctions()});
    return domain.rate > 0 ? sound : picture;
}

}  // namespace

// `definitions` is kept by reference, so it must outlive the evaluator.
Evaluator::Evaluator(const Definitions& definitions, Domain domain) : definitions(definitions), domain(domain) {}

void Evaluator::SetInput(const std::string& name, Value value)
{
    // An input lists itself, so its old entry goes too, along with the results that read it.
    std::erase_if(_known, [&](const auto& entry) { return entry.second.inputs.contains(name); });
    _known[name] = {std::move(value), {name}};
}

Value Evaluator::Get(const std::string& name)
{
    if (!_known.contains(name)) {
        // Starts an empty set, so that this name records only its own inputs. If `a` reads `b` and
        // `b` reads the input `t`, both end up with {t}, and setting `t` forgets both.
        std::set<std::string> readBefore = std::exchange(_inputsRead, {});
        Value value = Expand(name, {});
        _known[name] = {std::move(value), std::exchange(_inputsRead, std::move(readBefore))};
    }
    const Known& known = _known[name];
    // A kept result passes its inputs on as well, or the name that asks for it would outlast a
    // change of them.
    _inputsRead.insert(known.inputs.begin(), known.inputs.end());
    return known.value;
}

Value Evaluator::Evaluate(const Formula& formula, const Names& locals)
{
    if (formula.kind == Formula::Kind::Literal)
        return formula.literal;
    if (formula.kind == Formula::Kind::Call)
        return Apply(formula, locals);
    const auto local = locals.find(formula.name);
    return local != locals.end() ? local->second : Get(formula.name);
}

Value Evaluator::Apply(const Formula& call, const Names& locals)
{
    const Functions& functions = BuiltInFunctions(domain);
    // A built-in function wins over a definition of the same name, and gets its arguments as
    // formulas, not values.
    if (const auto found = functions.find(call.name); found != functions.end()) {
        const Function& function = found->second;
        if (call.arguments.size() < function.leastArguments || call.arguments.size() > function.mostArguments)
            throw DataError("{} does not take {} arguments", call.name, call.arguments.size());
        return function.apply({*this, domain, call.arguments, locals});
    }
    // Done before `Expand` marks the name as under way, so f(f(1)) does not count as recursion.
    std::vector<Value> arguments;
    for (const Formula& argument : call.arguments)
        arguments.push_back(Evaluate(argument, locals));
    return Expand(call.name, std::move(arguments));
}

Value Evaluator::Expand(const std::string& name, std::vector<Value> arguments)
{
    const auto found = definitions.find(name);
    if (found == definitions.end())
        throw DataError("nothing is named {}", name);
    const Definition& definition = found->second;
    if (arguments.size() != definition.parameters.size())
        throw DataError("{} does not take {} arguments", name, arguments.size());
    if (!_underWay.insert(name).second)
        throw DataError("{} is defined by itself", name);

    // The formula sees its own parameters, not the locals of its caller.
    Names locals;
    for (std::size_t index = 0; index < arguments.size(); ++index)
        locals[definition.parameters[index]] = std::move(arguments[index]);
    try {
        Value value = Evaluate(definition.formula, locals);
        _underWay.erase(name);
        return value;
    } catch (const DataError& error) {
        throw DataError("{}: {}", name, error.what());
    }
}

float Call::Number(std::size_t index, float absent) const
{
    return index < arguments.size() ? (*this)[index].Number() : absent;
}

}  // namespace Corvane::Bake
