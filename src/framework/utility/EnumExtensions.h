#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::EnumExtensions {

/// Reads a value's name, or a decimal number that the enumeration can hold.
bool TryParse(ValueView enumeration, std::string_view text);

template <class E>
std::string ToEnumString(E value)
{
    return EnumName(value);
}

/// Throws `DataError`.
template <class E>
E ToEnum(std::string_view text)
{
    E value{};
    if (!TryParse(ViewOf(value), text))
        throw DataError("{}", ViewOf(value).shape->template As<EnumShape>().Refusal(fmt::format("'{}'", text)));
    return value;
}

template <class E>
E ToEnumWithDefaultValue(std::string_view text, E defaultValue)
{
    E value{};
    return TryParse(ViewOf(value), text) ? value : defaultValue;
}

}  // namespace Corvane::EnumExtensions
