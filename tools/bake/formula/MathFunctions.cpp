/*
 * Holds the arithmetic that pictures and sounds share, as a table from names to functions. An
 * entry asks its `Call` for arguments, which works them out over the whole domain, and combines
 * them channel by channel with `Map`, `Zip` or the operators of `Value`. Since asking twice means
 * working out twice, functions that need an argument again keep it in a local.
 */
#include "bake/formula/Evaluator.h"
#include "bake/formula/FastMath.h"

namespace Corvane::Bake {

namespace {

// `Operation` is a template argument, so the lambda captures nothing and can become the plain
// function pointer in `Function`.
template <auto Operation>
constexpr Function Unary{1, 1, [](const Call& call) { return Map(call[0], Operation); }};

/// Joins any number of arguments, from the left.
template <auto Operation>
constexpr Function Folded{2, AnyNumber, [](const Call& call) {
                              // min(3, 1, 2) is worked out as min(min(3, 1), 2).
                              Value result = call[0];
                              for (std::size_t index = 1; index < call.arguments.size(); ++index)
                                  result = Zip(result, call[index], Operation);
                              return result;
                          }};

float Saturate(float x)
{
    // NaN, as from 0 / 0, fails both tests and gives 0.
    return x > 1 ? 1 : x > 0 ? x : 0;
}

Value List(const Call& call)
{
    Value list;
    for (std::size_t index = 0; index < call.arguments.size(); ++index) {
        // Copies the channels as they are, but unlike a plain copy it throws for a text. Lists
        // within lists are flattened: [[1, 2], 3] has three channels.
        const Value element = EachChannel(call[index], [](const Channel& channel) { return channel; });
        list.channels.insert(list.channels.end(), element.channels.begin(), element.channels.end());
    }
    return list;
}

Value Pick(const Call& call)
{
    const Value source = call[0];
    const std::string letters = call[1].Text();
    if (letters.empty() || letters.find_first_not_of("xyzw") != std::string::npos)
        throw DataError("channels are picked by x, y, z and w, not by \"{}\"", letters);
    Value picked;
    // The place of a letter in "xyzw" is the channel's index, so c.zx takes channels 2 and 0.
    // Letters may repeat, and a value of one channel gives that one for any letter.
    for (const char letter : letters)
        picked.channels.push_back(source[std::string_view("xyzw").find(letter)]);
    return picked;
}

Value Power(const Call& call)
{
    const Value base = call[0];
    const Value exponent = call[1];
    // Squares keep working for negative bases: (-3)^2 is 9 here, but would be 0 below. The count
    // is tested first, because reading a channel of a text throws.
    if (exponent.Count() == 1 && exponent[0].IsConstant() && exponent.Number() == 2)
        return base * base;
    // A base of zero or less gives 0 whatever the exponent, even for 0^0.
    return Zip(base, exponent, [](float x, float y) { return x > 0 ? std::pow(x, y) : 0; });
}

Value Sum(const Value& value)
{
    Value sum = value[0];
    for (std::size_t index = 1; index < value.Count(); ++index)
        sum = sum + value[index];
    return sum;
}

Value Length(const Call& call)
{
    const Value vector = call[0];
    // norm([3, 4]) is sqrt(9 + 16) = 5.
    return Map(Sum(vector * vector), [](float x) { return std::sqrt(x); });
}

Value Mix(const Call& call)
{
    const Value from = call[0];
    // The share is not clamped: mix(2, 4, 1.5) is 2 + 2 * 1.5 = 5.
    return from + (call[1] - from) * call[2];
}

Value Smooth(const Call& call)
{
    const Value from = call[0];
    return Zip(call[2] - from, call[1] - from, [](float distance, float span) {
        // smooth(0, 4, 1) has x = 0.25 and gives 0.0625 * 2.5 = 0.15625. The edges may also fall,
        // as both differences then change sign.
        const float x = Saturate(distance / span);
        return x * x * (3 - 2 * x);
    });
}

/// ramp(x, place, value, place, value, ...): straight lines between the values.
Value Ramp(const Call& call)
{
    if (call.arguments.size() % 2 == 0)
        throw DataError("ramp takes pairs of a place and a value");
    const Value x = call[0];
    // Starts at the first value and adds the rise of each stretch, times the share of it that `x`
    // has passed. ramp(3, 0, 10, 2, 20, 4, 0) is 10 + 10 * 1 - 20 * 0.5 = 10. This needs rising
    // places, so that stretches behind `x` count in full and those ahead not at all; outside the
    // places the end values hold.
    Value result = call[2];
    for (std::size_t index = 3; index < call.arguments.size(); index += 2) {
        const Value start = call[index - 2];
        const Value share = Zip(x - start, call[index] - start, [](float a, float b) { return Saturate(a / b); });
        result = result + (call[index + 1] - call[index - 1]) * share;
    }
    return result;
}

}  // namespace

Functions MathFunctions()
{
    // Operators, lists and picks stand under the names that the parser gives them. Angles are in
    // turns: bearing(1, 0) is atan2(1, 0) / Tau = 0.25. The result of `%` takes the sign of its
    // divisor: -1 % 4 is -1 - 4 * -1 = 3.
    return {
        {"[", {1, AnyNumber, List}},
        {".", {2, 2, Pick}},
        {"+", {2, 2, [](const Call& call) { return call[0] + call[1]; }}},
        {"-", {2, 2, [](const Call& call) { return call[0] - call[1]; }}},
        {"*", {2, 2, [](const Call& call) { return call[0] * call[1]; }}},
        {"/", {2, 2, [](const Call& call) { return call[0] / call[1]; }}},
        {"^", {2, 2, Power}},
        {"%", Folded<[](float x, float y) { return x - y * Floor(x / y); }>},
        {"<", Folded<[](float x, float y) { return x < y ? 1.f : 0.f; }>},
        {">", Folded<[](float x, float y) { return x > y ? 1.f : 0.f; }>},
        {"min", Folded<[](float x, float y) { return x < y ? x : y; }>},
        {"max", Folded<[](float x, float y) { return x > y ? x : y; }>},
        {"abs", Unary<[](float x) { return std::fabs(x); }>},
        {"floor", Unary<[](float x) { return Floor(x); }>},
        {"fract", Unary<[](float x) { return x - Floor(x); }>},
        {"sqrt", Unary<[](float x) { return std::sqrt(x > 0 ? x : 0); }>},
        {"exp", Unary<[](float x) { return x < -20 ? 0 : std::exp(x); }>},
        {"clamp", Unary<[](float x) { return Saturate(x); }>},
        {"sin", Unary<[](float turns) { return Wave(turns); }>},
        {"cos", Unary<[](float turns) { return Wave(turns + 0.25f); }>},
        {"bearing", Folded<[](float x, float y) { return std::atan2(x, y) / static_cast<float>(Tau); }>},
        {"sum", {1, 1, [](const Call& call) { return Sum(call[0]); }}},
        {"norm", {1, 1, Length}},
        {"mix", {3, 3, Mix}},
        {"smooth", {3, 3, Smooth}},
        {"ramp", {5, AnyNumber, Ramp}},
    };
}

}  // namespace Corvane::Bake
