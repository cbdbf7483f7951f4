#pragma once

// What the readers and writers of all forms share.

#include "engine/core/Errors.h"
#include "engine/serial/Shape.h"

#include <cstring>

namespace Corvane::Engine {

/// The stored forms hold a list of bytes as one block, not element by element.
inline bool IsByteList(const ListShape& shape)
{
    return shape.element().kind == Shape::Kind::Integer && shape.element().As<IntegerShape>().bytes == 1;
}

inline std::string_view BytesOf(void* list, const ListShape& shape)
{
    const std::size_t size = shape.size(list);
    return {size == 0 ? "" : static_cast<const char*>(shape.at(list, 0)), size};
}

/// Fills a list with new elements. Throws `DataError` when it has another, fixed size.
inline void ResetList(void* list, const ListShape& shape, std::size_t size)
{
    if (!shape.reset(list, size))
        throw DataError("expected {} values, found {}", shape.size(list), size);
}

inline void SetInteger(void* value, const IntegerShape& shape, std::int64_t number)
{
    if (!shape.set(value, number))
        throw DataError("{} is out of range", number);
}

inline void SetBytes(void* list, const ListShape& shape, std::string_view bytes)
{
    ResetList(list, shape, bytes.size());
    if (!bytes.empty())
        std::memcpy(shape.at(list, 0), bytes.data(), bytes.size());
}

}  // namespace Corvane::Engine
