/*
 * Converts whole texts between UTF-8 and UTF-16 with the standard library's codecvt facet. Both
 * directions share Recode, which receives the facet's member function to call. The facet works on
 * char8_t, so the UTF-8 side is copied from or to plain char.
 */
#include "engine/serial/bytes/Utf16.h"

#include "engine/core/Errors.h"

#include <locale>

namespace Corvane::Engine {
namespace {

using Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

/// A UTF-16 unit is at most three bytes of UTF-8.
constexpr std::size_t MostGrowth = 3;

template <class To, class From>
std::basic_string<To> Recode(std::basic_string_view<From> input, auto direction)
{
    // Sized for the worst case, a unit such as the euro sign that takes three bytes. Towards
    // UTF-16 it is ample, since no byte yields more than one unit.
    std::basic_string<To> output(input.size() * MostGrowth, 0);
    std::mbstate_t state{};
    const From* inputEnd = input.data() + input.size();
    const From* read = nullptr;
    To* written = nullptr;
    (std::use_facet<Codec>(std::locale::classic()).*direction)(state, input.data(), inputEnd, read, output.data(),
                                                               output.data() + output.size(), written);
    // With enough room, the facet stops early only at a malformed or unfinished sequence, so
    // unread input means invalid text.
    if (read != inputEnd)
        throw DataError("a text is not valid Unicode");
    output.resize(written - output.data());
    return output;
}

}  // namespace

std::u16string ToUtf16(std::string_view text)
{
    return Recode<char16_t, char8_t>(std::u8string(text.begin(), text.end()), &Codec::in);
}

std::string FromUtf16(std::u16string_view units)
{
    const std::u8string text = Recode<char8_t>(units, &Codec::out);
    return {text.begin(), text.end()};
}

}  // namespace Corvane::Engine
