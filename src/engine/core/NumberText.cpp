/*
 * Writes numbers as text with a bounded count of significant digits, 7 for float and 15 for
 * double. `Significant` does the formatting for all but `Padded`; `RoundTrip` and `Fixed` also
 * parse its text back, one to check it and the other to round from it.
 */
#include "engine/core/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Corvane::Engine::NumberText {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

std::string Significant(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
Number Parse(const std::string& text)
{
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <class Number>
std::string ShortestOf(Number value, int digits)
{
    const std::string text = Significant(value, digits);
    // Two more digits, 9 or 17, are enough to restore any value. 0.1f stays "0.1", but a third
    // needs "0.333333343".
    return Parse<Number>(text) == value ? text : Significant(value, digits + 2);
}

std::string FixedOf(double value, int decimals, int digits)
{
    if (!std::isfinite(value))
        return Significant(value, digits);
    const double scale = std::pow(10.0, decimals);
    // Going through decimal text removes binary noise before rounding: 1.005 to 2 decimals scales
    // to 100.49999999999999, reads back as 100.5 and ends as "1.01".
    const double rounded = std::round(Parse<double>(Significant(value * scale, digits)));
    // A plain 0.0 drops the sign, so -0.001 gives "0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / scale, decimals);
}

}  // namespace

std::string Padded(long long value, int digits)
{
    // The width includes the minus sign: -5 with 3 digits is "-005".
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string Fixed(float value, int decimals)
{
    return FixedOf(value, decimals, FloatDigits);
}

std::string Fixed(double value, int decimals)
{
    return FixedOf(value, decimals, DoubleDigits);
}

std::string General(float value)
{
    return Significant(value, FloatDigits);
}

std::string General(double value)
{
    return Significant(value, DoubleDigits);
}

std::string RoundTrip(float value)
{
    return ShortestOf(value, FloatDigits);
}

std::string RoundTrip(double value)
{
    return ShortestOf(value, DoubleDigits);
}

}  // namespace Corvane::Engine::NumberText
