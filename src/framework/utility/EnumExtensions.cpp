/*
 * Sets an enumeration from text through its described shape, trying the names first and a number
 * second.
 */
#include "framework/utility/EnumExtensions.h"

#include <charconv>

namespace Corvane::EnumExtensions {

bool TryParse(ValueView enumeration, std::string_view text)
{
    const auto& shape = enumeration.shape->As<EnumShape>();
    if (const EnumShape::Entry* entry = shape.Find(text))
        return shape.storage->set(enumeration.address, entry->number);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12x" and empty text are refused.
    return error == std::errc() && end == text.end() && shape.storage->set(enumeration.address, number);
}

}  // namespace Corvane::EnumExtensions
