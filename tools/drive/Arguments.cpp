/*
 * Takes a command's line apart from the left. The rest is kept trimmed at both ends, so a line of
 * blanks counts as empty and each read starts at a word. It is a view, so the caller's text must
 * outlive the object.
 */
#include "drive/Arguments.h"

#include "engine/core/Errors.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Corvane::Tumbra2::Drive {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text)
{
    // For blanks alone the search gives npos, which is cut to the size; below, npos + 1 wraps to
    // 0. Both leave an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
bool Parse(const std::string& word, T& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x and fails.
    return error == std::errc() && *end == '\0';
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

std::string Arguments::Word(std::string_view what)
{
    // Kept because Rest empties _rest.
    const std::string_view line = _rest;
    const std::string word = Rest(what).substr(0, line.find_first_of(Blanks));
    _rest = Trimmed(line.substr(word.size()));
    return word;
}

int Arguments::Count(std::string_view what)
{
    const std::string word = Word(what);
    if (int count = 0; Parse(word, count) && count >= 0)
        return count;
    throw Engine::Error("{} must be a whole number from 0 up, not '{}'", what, word);
}

float Arguments::Number(std::string_view what)
{
    const std::string word = Word(what);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (float number = 0; Parse(word, number) && std::isfinite(number))
        return number;
    throw Engine::Error("{} must be a number, not '{}'", what, word);
}

std::string Arguments::Rest(std::string_view what)
{
    if (IsEmpty())
        throw Engine::Error("{} is missing", what);
    return std::string(std::exchange(_rest, {}));
}

}  // namespace Corvane::Tumbra2::Drive
