#pragma once

#include <string>
#include <string_view>

/// Numbers as the player, the log and the files show them. No locale is consulted.
namespace Corvane::Engine::NumberText {

/// At least `digits` digits after the sign: 7 gives "07" and -7 gives "-07".
std::string Padded(long long value, int digits);

/// Exactly `decimals` decimals. Rounds the seven digits that a float shows, halves away from zero: 1.005f gives "1.01".
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

/// Up to seven significant digits (fifteen for a double), with an exponent where they do not suffice: "0.5", "1E+07".
std::string General(float value);
std::string General(double value);

/// As `General`, with nine digits (seventeen) where fewer would not read back as the same value.
std::string RoundTrip(float value);
std::string RoundTrip(double value);

constexpr std::string_view Bool(bool value)
{
    return value ? "True" : "False";
}

}  // namespace Corvane::Engine::NumberText
