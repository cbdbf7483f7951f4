/*
 * Turns the entries of a binary document into a value, walking the value's shape and the entry
 * tree side by side. `ReadBinary` parses the bytes, compares a record's type name with the root's,
 * and hands the tree to `Reader`, which indexes the nodes by reference id before it reads
 * anything. `Read` resolves references, charges a work budget and counts depth; `ReadPresent` then
 * branches on the shape. An `UnexpectedEntry` is caught at the nearest member around it, while
 * other errors end the whole read.
 */
#include "engine/core/Log.h"
#include "engine/serial/BinaryForm.h"
#include "engine/serial/FormSteps.h"
#include "engine/serial/binary/Entry.h"
#include "engine/serial/shapes/KnownTypes.h"

#include <algorithm>
#include <map>

namespace Corvane::Engine {
namespace {

using Binary::Code;
using Binary::Entry;
using enum Shape::Kind;

/// References are read as copies, so a few bytes could ask for any amount of work. This much is allowed for each.
constexpr std::size_t WorkPerByte = 64;

/// An entry that does not fit its member, as another version of a record may have written it. It costs that member
/// only.
class UnexpectedEntry : public DataError {
public:
    using DataError::DataError;
};

// Codes are compared by their order, so a range such as `Int8` to `UInt64` holds only while `Code`
// lists those kinds side by side.
const Entry& Expect(const Entry& entry, Code first, Code last)
{
    if (entry.code < first || entry.code > last)
        throw UnexpectedEntry("the entry '{}' is of an unexpected kind", entry.name);
    return entry;
}

const Entry& Expect(const Entry& entry, Code code)
{
    return Expect(entry, code, code);
}

const Entry& ExpectNode(const Entry& entry)
{
    return Expect(entry, Code::ReferenceNode, Code::StructNode);
}

/// The array that ends a list's or a map's node.
const Entry& ArrayIn(const Entry& node)
{
    if (ExpectNode(node).entries.empty())
        throw UnexpectedEntry("the entry '{}' has no array", node.name);
    // `WritePairs` puts a comparer node before the array, so the array is the last entry, not the
    // first.
    return Expect(node.entries.back(), Code::Array, Code::PrimitiveArray);
}

// Unlike a misfit, a missing entry is a plain `DataError`, which `ReadMember` lets through, so one
// map pair without its key ends the whole read.
const Entry& EntryNamed(const Entry& node, std::string_view name)
{
    const auto found = std::ranges::find(ExpectNode(node).entries, name, &Entry::name);
    if (found == node.entries.end())
        throw DataError("the entry '{}' is missing", name);
    return *found;
}

/// For the entries that a variant may hold.
std::string TypeNameOf(const Entry& entry)
{
    // A plain entry carries no type name, so its code yields one. A node gives its own type, and a
    // kind with neither, such as `Int16`, gives an empty name.
    switch (entry.code) {
    case Code::Bool: return StoredTypeName(ShapeOf<bool>());
    case Code::Int32: return StoredTypeName(ShapeOf<std::int32_t>());
    case Code::Int64: return StoredTypeName(ShapeOf<std::int64_t>());
    case Code::Float: return StoredTypeName(ShapeOf<float>());
    case Code::Double: return StoredTypeName(ShapeOf<double>());
    case Code::String: return StoredTypeName(ShapeOf<std::string>());
    default: return entry.type ? *entry.type : "";
    }
}

void MakeEmpty(ValueView value)
{
    const Shape& shape = *value.shape;
    switch (shape.kind) {
    case Bool: value.As<bool>() = false; break;
    case Float: value.As<float>() = 0; break;
    case Double: value.As<double>() = 0; break;
    case Text: value.As<std::string>().clear(); break;
    case Integer: shape.As<IntegerShape>().set(value.address, 0); break;
    case Enum: shape.As<EnumShape>().storage->set(value.address, 0); break;
    case Record:
        for (const auto& field : shape.As<RecordShape>().Fields(value.address))
            MakeEmpty(field.value);
        break;
    case List: shape.As<ListShape>().reset(value.address, 0); break;
    case Map: shape.As<MapShape>().clear(value.address); break;
    case Nullable: shape.As<NullableShape>().reset(value.address); break;
    case Link: break;
    }
}

class Reader {
public:
    // Keeps pointers into `root`, which must outlive the reader. The budget grows with the
    // document: 100 bytes allow 6,400 units of work.
    Reader(const Entry& root, std::size_t size) : _workLeft(size * WorkPerByte) { IndexObjects(root); }

    void Read(ValueView value, const Entry& written)
    {
        const Entry& entry = Resolve(written);
        // A null leaves the value as it is: empty in a member, new in a list or a map.
        if (entry.code == Code::Null)
            return;
        // An entry with ten bytes of text and no inner entries costs 11. It is charged at each
        // visit, so an object reached through five references pays five times.
        Spend(1 + entry.text.size() + entry.entries.size());
        if (++_depth > Binary::DeepestNesting)
            throw DataError("nested too deeply");
        ReadPresent(value, entry);
        --_depth;
    }

private:
    // The whole tree is indexed up front, so a reference may point to an object that comes later,
    // or to one inside an entry that the record skips.
    void IndexObjects(const Entry& entry)
    {
        if (entry.code == Code::ReferenceNode)
            _objects[entry.integer] = &entry;
        for (const Entry& inner : entry.entries)
            IndexObjects(inner);
    }

    // One step is enough: the index holds reference nodes only, so a reference never leads to
    // another.
    const Entry& Resolve(const Entry& entry) const
    {
        if (entry.code != Code::InternalReference)
            return entry;
        const auto object = _objects.find(entry.integer);
        if (object == _objects.end())
            throw DataError("the entry '{}' refers to nothing", entry.name);
        return *object->second;
    }

    void Spend(std::size_t work)
    {
        // Compared before subtracting, because the unsigned budget would wrap round to a huge one.
        if (work > _workLeft)
            throw DataError("too many references");
        _workLeft -= work;
    }

    // Enumerations, nullables and links pass the same entry on to `ReadPresent`, not `Read`, so it
    // is neither charged nor counted as a level twice.
    void ReadPresent(ValueView value, const Entry& entry)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Bool: value.As<bool>() = Expect(entry, Code::Bool).integer != 0; break;
        case Float: value.As<float>() = static_cast<float>(Expect(entry, Code::Float).real); break;
        case Double: value.As<double>() = Expect(entry, Code::Float, Code::Double).real; break;
        case Text: value.As<std::string>() = Expect(entry, Code::String).text; break;
        case Integer:
            SetInteger(value.address, shape.As<IntegerShape>(), Expect(entry, Code::Int8, Code::UInt64).integer);
            break;
        case Enum: ReadPresent({value.address, shape.As<EnumShape>().storage}, entry); break;
        case Record: ReadRecord(value, ExpectNode(entry)); break;
        case List: ReadList(value.address, shape.As<ListShape>(), ArrayIn(entry)); break;
        case Map: ReadMap(value.address, shape.As<MapShape>(), Expect(ArrayIn(entry), Code::Array)); break;
        case Nullable: ReadPresent(Emplace(value.address, shape.As<NullableShape>(), entry), entry); break;
        case Link: ReadPresent(EmplaceAlternative(value, TypeNameOf(entry)), entry); break;
        }
    }

    static ValueView Emplace(void* holder, const NullableShape& shape, const Entry& entry)
    {
        if (shape.declared().kind != Record || !entry.type)
            return shape.emplace(holder, nullptr);
        return shape.emplace(holder,
                             &FindKnownType(*entry.type, shape.declared().As<RecordShape>(), RegisteredTypes()));
    }

    void ReadRecord(ValueView record, const Entry& node)
    {
        const auto& shape = record.shape->As<RecordShape>();
        const auto fields = shape.Fields(record.address);
        // Emptied first, so a number or a text that the document lacks ends up 0 or blank instead
        // of keeping its old value.
        MakeEmpty(record);
        for (const Entry& entry : node.entries) {
            const auto field =
                std::ranges::find(fields, entry.name, [](const auto& each) { return each.member->name; });
            if (field != fields.end())
                ReadMember(field->value, entry, shape);
            else if (!entry.name.empty())
                Log::Warning("Skipped the entry '{}', which {} does not have", entry.name, shape.name);
        }
        shape.FinishReading(record.address);
    }

    // The loss stays with the innermost member: a text among the entries of a list of numbers
    // empties that list, but a bad member in a list of records costs only that member of that
    // record.
    void ReadMember(ValueView member, const Entry& entry, const RecordShape& record)
    {
        const int depth = _depth;
        try {
            Read(member, entry);
        } catch (const UnexpectedEntry& error) {
            Log::Error("Skipped the entry '{}' of {}: {}", entry.name, record.name, error.what());
            // The throw jumped over the `--_depth` of each `Read` it left. If the member began at
            // depth 2 and failed at 4, two levels would stay used up.
            _depth = depth;
            MakeEmpty(member);
        }
    }

    void ReadList(void* list, const ListShape& shape, const Entry& array)
    {
        // `Read` charged only for the node around the array, so the array's own contents are
        // charged here.
        Spend(array.text.size() + array.entries.size());
        if (array.code == Code::PrimitiveArray && array.integer == 1 && IsByteList(shape))
            return SetBytes(list, shape, array.text);
        // Sized before the loop, as each element is read into its place. A primitive array that is
        // not plain bytes is refused here.
        ResetList(list, shape, Expect(array, Code::Array).entries.size());
        for (std::size_t i = 0; i < array.entries.size(); ++i)
            Read({shape.at(list, i), &shape.element()}, array.entries[i]);
    }

    void ReadMap(void* map, const MapShape& shape, const Entry& array)
    {
        Spend(array.entries.size());
        shape.clear(map);
        for (const Entry& pair : array.entries) {
            const auto readKey = [&](ValueView key) { Read(key, EntryNamed(pair, Binary::KeyEntry)); };
            // The key is read by the callback that `insert` is given, the value into the place it
            // returns. Both are found by name, so their order in the pair does not matter.
            Read(shape.insert(map, readKey), EntryNamed(pair, Binary::ValueEntry));
        }
    }

    std::map<std::int64_t, const Entry*> _objects;
    std::size_t _workLeft;
    int _depth = 0;
};

}  // namespace

void ReadBinary(ValueView value, std::string_view bytes)
{
    const Entry root = Binary::Parse(bytes);
    // Checked before anything is written, so data of another type leaves the record as it was.
    if (value.shape->kind == Record) {
        const std::string& expected = value.shape->As<RecordShape>().name;
        if (!ExpectNode(root).type || *root.type != expected)
            throw DataError("the data is no {}", expected);
    }
    Reader(root, bytes.size()).Read(value, root);
}

}  // namespace Corvane::Engine
