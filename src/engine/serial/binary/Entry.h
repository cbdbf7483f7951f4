#pragma once

#include "engine/serial/shapes/Shape.h"

namespace Corvane::Engine::Binary {

/// An entry's first byte. Where a kind may have a name, this is its named code, and the next is the unnamed one.
enum class Code : std::uint8_t {
    ReferenceNode = 0x01,
    StructNode = 0x03,
    EndOfNode = 0x05,
    Array = 0x06,
    EndOfArray = 0x07,
    PrimitiveArray = 0x08,
    InternalReference = 0x09,
    ExternalByIndex = 0x0B,
    ExternalByGuid = 0x0D,
    Int8 = 0x0F,
    UInt8 = 0x11,
    Int16 = 0x13,
    UInt16 = 0x15,
    Int32 = 0x17,
    UInt32 = 0x19,
    Int64 = 0x1B,
    UInt64 = 0x1D,
    Float = 0x1F,
    Double = 0x21,
    Decimal = 0x23,
    Character = 0x25,
    String = 0x27,
    Guid = 0x29,
    Bool = 0x2B,
    Null = 0x2D,
    NoType = 0x2E,
    TypeName = 0x2F,
    TypeId = 0x30,
    ExternalByString = 0x32,
};

constexpr int DeepestNesting = 128;
constexpr std::string_view ComparerEntry = "comparer";
constexpr std::string_view KeyEntry = "$k";
constexpr std::string_view ValueEntry = "$v";

/// An entry as the bytes have it, before any type is asked of it.
struct Entry {
    Code code = Code::Null;
    std::string name;
    std::int64_t integer = 0;  ///< Also a boolean, a reference id, or the size of a primitive array's elements.
    double real = 0;
    std::string text;                   ///< A string, or a primitive array's bytes.
    std::shared_ptr<std::string> type;  ///< Of a node; null when it names none.
    std::vector<Entry> entries;         ///< Of a node or an array.
};

/// The root entry, whole. Throws `DataError`.
Entry Parse(std::string_view bytes);

}  // namespace Corvane::Engine::Binary
