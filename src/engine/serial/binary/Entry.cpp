/*
 * Parses binary data into a tree of `Entry`, without knowing which value it is for. `ReadEntry`
 * takes the code and the name, `ReadPayload` the rest, calling `ReadEntry` again for the contents
 * of nodes and arrays. References stay bare ids, but type ids are resolved on the way through a
 * table that fills as names turn up, so the bytes must be read strictly in order.
 */
#include "engine/serial/binary/Entry.h"

#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/bytes/Utf16.h"

#include <map>

namespace Corvane::Engine::Binary {
namespace {

using enum Code;

class Parser {
public:
    explicit Parser(std::string_view bytes) : _bytes(bytes) {}

    Entry ReadEntry(int depth)
    {
        if (depth > DeepestNesting)
            throw DataError("nested too deeply");
        Entry entry;
        const auto byte = _bytes.Number<std::uint8_t>();
        entry.code = KindOf(byte);
        // A byte that equals its own kind is the named form, so a name follows. Arrays have a
        // single form and no name.
        if (entry.code == Code{byte} && entry.code != Array && entry.code != PrimitiveArray)
            entry.name = ReadString();
        ReadPayload(entry, depth);
        return entry;
    }

private:
    static Code KindOf(std::uint8_t byte)
    {
        const Code code{byte};
        const bool isPaired =
            (code >= ReferenceNode && code < EndOfNode) || (code >= InternalReference && code <= NoType);
        // In these ranges the odd code is the named form and the even one above it the unnamed: 3
        // gives (3 - 1) | 1 = 3, and 4 gives (4 - 1) | 1 = 3.
        if (isPaired)
            return static_cast<Code>((byte - 1) | 1);
        if (code == ExternalByString || static_cast<Code>(byte - 1) == ExternalByString)
            return ExternalByString;
        if (code == Array || code == PrimitiveArray)
            return code;
        throw DataError("unexpected entry {:#04x}", byte);
    }

    void ReadPayload(Entry& entry, int depth)
    {
        switch (entry.code) {
        case ReferenceNode:
        case StructNode:
            entry.type = ReadType();
            if (entry.code == ReferenceNode)
                entry.integer = _bytes.Number<std::int32_t>();
            while (!Skip(EndOfNode))
                entry.entries.push_back(ReadEntry(depth + 1));
            break;
        case Array:
            for (std::size_t left = _bytes.Count<std::int64_t>(1); left > 0; --left)
                entry.entries.push_back(ReadEntry(depth + 1));
            if (!Skip(EndOfArray))
                throw DataError("an array is longer than its count");
            break;
        case PrimitiveArray: {
            const std::size_t count = _bytes.Count<std::int32_t>(1);
            entry.integer = _bytes.Number<std::uint32_t>();
            // Five elements of four bytes give 20 raw bytes. The element size stays in `integer`,
            // where `ReadList` checks it.
            entry.text = _bytes.Take(count * entry.integer);
            break;
        }
        case Int8: entry.integer = _bytes.Number<std::int8_t>(); break;
        case UInt8:
        case Bool: entry.integer = _bytes.Number<std::uint8_t>(); break;
        case Int16: entry.integer = _bytes.Number<std::int16_t>(); break;
        case UInt16:
        case Character: entry.integer = _bytes.Number<std::uint16_t>(); break;
        case Int32:
        case InternalReference:
        case ExternalByIndex: entry.integer = _bytes.Number<std::int32_t>(); break;
        case UInt32: entry.integer = _bytes.Number<std::uint32_t>(); break;
        case Int64:
        // Both keep their 64 bits, so an unsigned value above the signed maximum is negative in
        // `integer`.
        case UInt64: entry.integer = _bytes.Number<std::int64_t>(); break;
        case Float: entry.real = _bytes.Number<float>(); break;
        case Double: entry.real = _bytes.Number<double>(); break;
        case Decimal:
        case Guid:
        // Taken only to get past them; the entry keeps no value.
        case ExternalByGuid: _bytes.Take(16); break;
        case String:
        case ExternalByString: entry.text = ReadString(); break;
        default: break;
        }
    }

    bool Skip(Code code)
    {
        const bool isNext = _bytes.Rest().starts_with(static_cast<char>(code));
        // Takes one byte or none, as `isNext` converts to 1 or 0.
        _bytes.Take(isNext);
        return isNext;
    }

    std::string ReadString()
    {
        const bool isWide = _bytes.Number<bool>();
        std::u16string units(_bytes.Count<std::int32_t>(isWide ? 2 : 1), 0);
        // Narrow text holds one byte per unit, widened as it is, so both forms go through
        // `FromUtf16`.
        for (char16_t& unit : units)
            unit = isWide ? _bytes.Number<char16_t>() : _bytes.Number<std::uint8_t>();
        return FromUtf16(units);
    }

    std::shared_ptr<std::string> ReadType()
    {
        if (Skip(NoType))
            return nullptr;
        if (Skip(TypeName)) {
            const auto id = _bytes.Number<std::int32_t>();
            return _types[id] = std::make_shared<std::string>(ReadString());
        }
        // An id is known only once a node has spelt out its name; a `TypeId` ahead of that is an
        // error.
        const auto type = Skip(TypeId) ? _types.find(_bytes.Number<std::int32_t>()) : _types.end();
        if (type == _types.end())
            throw DataError("a node has an unknown type");
        return type->second;
    }

    ByteReader _bytes;
    std::map<std::int32_t, std::shared_ptr<std::string>> _types;
};

}  // namespace

Entry Parse(std::string_view bytes)
{
    return Parser(bytes).ReadEntry(0);
}

}  // namespace Corvane::Engine::Binary
