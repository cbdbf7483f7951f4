#pragma once

// The form of the save file: see docs/files.md. Every member but the links is stored, under its name in the code.

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

/// Throws `DataError` when any part of the value cannot be written.
std::string WriteBinary(ValueView value);

/// A member that the bytes lack is left empty: zero, whatever its default. An entry that the record lacks is skipped
/// with a warning. An object that was written once for several holders is read into each. Throws `DataError`.
void ReadBinary(ValueView value, std::string_view bytes);

template <class T>
std::string ToBinary(const T& value)
{
    return WriteBinary(ViewOf(value));
}

template <class T>
T FromBinary(std::string_view bytes)
{
    T value{};
    ReadBinary(ViewOf(value), bytes);
    return value;
}

}  // namespace Corvane::Engine
