#pragma once

#include "engine/core/Errors.h"

#include <bit>
#include <cstring>

namespace Corvane::Engine {

// Bytes travel as strings, as they do to and from storage. Numbers in them are little-endian.
static_assert(std::endian::native == std::endian::little);

template <class T>
    requires std::is_arithmetic_v<T>
void AppendNumber(std::string& bytes, T number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// Reads bytes that nobody vouches for. Whatever would pass their end throws `DataError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Rest() const { return _rest; }

    std::string_view Take(std::size_t count)
    {
        if (count > _rest.size())
            throw DataError("the data ends too early");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    T Number()
    {
        if constexpr (std::is_same_v<T, bool>) {
            return Number<char>() != 0;
        } else {
            T number;
            std::memcpy(&number, Take(sizeof number).data(), sizeof number);
            return number;
        }
    }

    /// A count, stored as a `T`, of things that must fit in what remains at `bytesEach` or more.
    template <class T>
    std::size_t Count(std::size_t bytesEach)
    {
        const T count = Number<T>();
        if (static_cast<std::size_t>(count) > _rest.size() / bytesEach)
            throw DataError("a count of {} is more than the data holds", count);
        return static_cast<std::size_t>(count);
    }

private:
    std::string_view _rest;
};

}  // namespace Corvane::Engine
