/*
 * Writes a value as a flat run of tagged entries, in the form that `Binary::Parse` reads.
 * `WriteBinary` calls `Write` for an unnamed root; it branches on the shape and recurses through
 * `WriteObject` and `FinishNode` for records, lists and maps. Type names and shared objects are
 * written out at first sight under an id, and later sightings write the id alone, so the order of
 * writing decides the ids.
 */
#include "engine/serial/BinaryForm.h"
#include "engine/serial/FormSteps.h"
#include "engine/serial/binary/Entry.h"
#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/bytes/Utf16.h"

#include <map>

namespace Corvane::Engine {
namespace {

using Binary::Code;
using enum Shape::Kind;

class Writer {
public:
    std::string bytes;

    /// An empty name makes an unnamed entry.
    void Write(std::string_view name, ValueView value)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Bool: return WriteNumber(Code::Bool, name, value.As<bool>());
        case Float: return WriteNumber(Code::Float, name, value.As<float>());
        case Double: return WriteNumber(Code::Double, name, value.As<double>());
        case Text: return Begin(Code::String, name), WriteString(value.As<std::string>());
        case Integer: return WriteInteger(name, value.address, shape.As<IntegerShape>());
        case Enum: return WriteInteger(name, value.address, *shape.As<EnumShape>().storage);
        case Record:
        case List:
        case Map: return WriteObject(name, value);
        case Nullable:
        case Link: {
            const ValueView held = HeldBy(value);
            return held.address ? Write(name, held) : Begin(Code::Null, name);
        }
        }
    }

private:
    void Put(Code code) { bytes += static_cast<char>(code); }

    // A named code is followed by its name, and the next code up is the same kind without one. The
    // parser's `KindOf` relies on this.
    void Begin(Code code, std::string_view name)
    {
        bytes += static_cast<char>(static_cast<int>(code) + name.empty());
        if (!name.empty())
            WriteString(name);
    }

    void WriteNumber(Code code, std::string_view name, auto number)
    {
        Begin(code, name);
        AppendNumber(bytes, number);
    }

    void WriteInteger(std::string_view name, const void* value, const IntegerShape& shape)
    {
        constexpr Code Codes[][2] = {{Code::UInt8, Code::Int8},
                                     {Code::UInt16, Code::Int16},
                                     {Code::UInt32, Code::Int32},
                                     {Code::UInt64, Code::Int64}};
        // The row goes by size and the column by sign: a signed four-byte integer takes row 2,
        // column 1, which is `Int32`, then its bytes as they lie in memory.
        Begin(Codes[SizeClass(shape)][shape.isSigned], name);
        bytes.append(static_cast<const char*>(value), shape.bytes);
    }

    // The count is of UTF-16 units, not of bytes or characters: "abc" takes 1 + 4 + 6 = 11 bytes,
    // and a character beyond U+FFFF counts as two units.
    void WriteString(std::string_view text)
    {
        constexpr bool IsWide = true;
        const std::u16string units = ToUtf16(text);
        AppendNumber(bytes, IsWide);
        AppendNumber<std::int32_t>(bytes, units.size());
        for (const char16_t unit : units)
            AppendNumber(bytes, unit);
    }

    void WriteType(const std::string& text)
    {
        // `size()` is taken before the insertion, so ids run from 0. Types A, B, A come out as
        // name 0, name 1, id 0.
        const auto [type, isNew] = _typeIds.try_emplace(text, _typeIds.size());
        Put(isNew ? Code::TypeName : Code::TypeId);
        AppendNumber(bytes, type->second);
        if (isNew)
            WriteString(text);
    }

    void BeginReferenceNode(std::string_view name, const std::string& type)
    {
        Begin(Code::ReferenceNode, name);
        WriteType(type);
        AppendNumber(bytes, _nextReferenceId++);
    }

    void WriteObject(std::string_view name, ValueView object)
    {
        // The shape is part of the key because a record and its first member can share an address.
        // The id is noted before the contents are written, so an object met again inside itself
        // becomes a reference, not endless recursion. `BeginReferenceNode` must use up this same
        // id, so nothing may take one in between.
        const auto [seen, isNew] = _referenceIds.try_emplace({object.address, object.shape}, _nextReferenceId);
        if (!isNew)
            return WriteNumber(Code::InternalReference, name, seen->second);
        BeginReferenceNode(name, StoredTypeName(*object.shape));
        FinishNode(object);
    }

    void FinishNode(ValueView node)
    {
        // A file that could not be read back is worse than none.
        if (++_depth > Binary::DeepestNesting / EntryLevelsPerNode)
            throw DataError("nested too deeply");
        if (node.shape->kind == Record)
            WriteMembers(node.address, node.shape->As<RecordShape>());
        else if (node.shape->kind == List)
            WriteElements(node.address, node.shape->As<ListShape>());
        else
            WritePairs(node.address, node.shape->As<MapShape>());
        Put(Code::EndOfNode);
        --_depth;
    }

    void WriteMembers(void* record, const RecordShape& shape)
    {
        for (const auto& [member, owner, value] : shape.Fields(record)) {
            // A record held directly gets a struct node without a reference id, so no reference
            // can point to it.
            if (value.shape->kind == Record) {
                Begin(Code::StructNode, member->name);
                WriteType(StoredTypeName(*value.shape));
                FinishNode(value);
            } else if (IsStorable(*value.shape)) {
                Write(member->name, value);
            }
        }
    }

    void WriteElements(void* list, const ListShape& shape)
    {
        if (IsByteList(shape)) {
            Put(Code::PrimitiveArray);
            AppendNumber<std::int32_t>(bytes, shape.size(list));
            AppendNumber<std::int32_t>(bytes, sizeof(std::byte));
            bytes += BytesOf(list, shape);
            return;
        }
        WriteArray(shape.size(list), [&](std::size_t i) { Write({}, {shape.at(list, i), &shape.element()}); });
    }

    void WritePairs(void* map, const MapShape& shape)
    {
        // An empty node that uses up a reference id. It must stay ahead of the array, since the
        // reader takes the last entry of a map's node.
        BeginReferenceNode(Binary::ComparerEntry, fmt::format("ComparerOf{}", StoredTypeName(shape.key())));
        Put(Code::EndOfNode);
        WriteArray(shape.size(map), [&](std::size_t i) {
            const auto [key, value] = shape.at(map, i);
            Begin(Code::StructNode, {});
            Put(Code::NoType);
            Write(Binary::KeyEntry, key);
            Write(Binary::ValueEntry, value);
            Put(Code::EndOfNode);
        });
    }

    // `writeElement` must write exactly one entry, because the parser reads `count` entries and
    // then demands the end mark.
    void WriteArray(std::size_t count, const auto& writeElement)
    {
        Put(Code::Array);
        AppendNumber<std::int64_t>(bytes, count);
        for (std::size_t i = 0; i < count; ++i)
            writeElement(i);
        Put(Code::EndOfArray);
    }

    // The parser counts entries from 0, `_depth` counts nodes. With a limit of 12, four nested
    // maps would have their keys and values at depths 3, 6, 9 and 12, which still fits.
    static constexpr int EntryLevelsPerNode = 3;  ///< At most: a map, its array and a pair.

    std::map<std::string, std::int32_t> _typeIds;
    std::map<std::pair<const void*, const Shape*>, std::int32_t> _referenceIds;
    std::int32_t _nextReferenceId = 0;
    int _depth = 0;
};

}  // namespace

std::string WriteBinary(ValueView value)
{
    Writer writer;
    writer.Write({}, value);
    return std::move(writer.bytes);
}

}  // namespace Corvane::Engine
