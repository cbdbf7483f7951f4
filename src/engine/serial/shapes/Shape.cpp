/*
 * Holds what readers and writers share when they walk over shapes: a registry of records by C++
 * type, lookups by name, range checks, and walks along a record's bases. Register fills the
 * registry, and Of and RegisteredTypes read it under the same mutex. Walks along the bases convert
 * the address with toBase at each step, since a base may not lie at the start of its record.
 * Equality and hashing both rest on one text fingerprint, so equal values hash alike.
 */
#include "engine/serial/shapes/Shape.h"

#include "engine/core/Errors.h"
#include "engine/serial/shapes/KnownTypes.h"
#include "engine/serial/shapes/VariantShape.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Corvane::Engine {
namespace {

/// Records are also written on worker threads.
struct Registry {
    // Guards the map alone. The shapes are read without it once they are handed out, so a
    // registered shape must not change while other threads may use it.
    std::mutex mutex;
    // Not owned: a registered shape must stay alive and in place.
    std::unordered_map<std::type_index, const RecordShape*> shapes;
};

Registry& TheRegistry()
{
    // Made on first use, so shapes can register even while other static objects are being
    // initialised.
    static Registry registry;
    return registry;
}

void AppendReal(std::string& print, double value)
{
    // NaNs print alike whatever their sign or bits, and -0.0 equals 0 and so prints as 0. Other
    // numbers print with as many digits as tell them apart.
    print += std::isnan(value) ? "nan" : fmt::format("{}", value == 0 ? 0.0 : value);
}

/// Appends a text that two values share exactly when they are equal.
void AppendFingerprint(std::string& print, ValueView value)
{
    using enum Shape::Kind;
    const Shape& shape = *value.shape;
    // The brackets keep nesting apart: an empty nullable gives "()", and one that holds 5 gives
    // "((5))".
    print += '(';
    switch (shape.kind) {
    case Bool: print += value.As<bool>() ? '1' : '0'; break;
    case Float: AppendReal(print, value.As<float>()); break;
    case Double: AppendReal(print, value.As<double>()); break;
    // The length comes first so that a text cannot imitate structure. The list of "a" and "b"
    // gives "((1:a)(1:b))", while the single text "a)(1:b" gives "((6:a)(1:b))".
    case Text: print += fmt::format("{}:{}", value.As<std::string>().size(), value.As<std::string>()); break;
    case Integer: print += std::to_string(shape.As<IntegerShape>().get(value.address)); break;
    // Compared by number, so values without an entry work too.
    case Enum: AppendFingerprint(print, {value.address, shape.As<EnumShape>().storage}); break;
    case Record:
        // A pointer may hold any of several derived records. The name tells two of them apart when
        // their fields are equal.
        print += shape.As<RecordShape>().name;
        for (const auto& field : shape.As<RecordShape>().Fields(value.address))
            AppendFingerprint(print, field.value);
        break;
    case List:
        for (std::size_t i = 0; i < shape.As<ListShape>().size(value.address); ++i)
            AppendFingerprint(print, {shape.As<ListShape>().at(value.address, i), &shape.As<ListShape>().element()});
        break;
    case Map:
        for (std::size_t i = 0; i < shape.As<MapShape>().size(value.address); ++i) {
            const auto [key, mapped] = shape.As<MapShape>().at(value.address, i);
            AppendFingerprint(print, key);
            AppendFingerprint(print, mapped);
        }
        break;
    case Nullable:
        if (const ValueView held = shape.As<NullableShape>().get(value.address); held.address)
            AppendFingerprint(print, held);
        break;
    case Link:
        // The kind goes in front because a variant may hold different types that print alike: true
        // and the integer 1 both give "(1)". A link without a variant adds nothing.
        if (const VariantShape* variant = shape.As<LinkShape>().variant)
            if (const ValueView held = variant->get(value.address); held.address)
                AppendFingerprint(print += static_cast<char>(held.shape->kind), held);
        break;
    }
    print += ')';
}

std::string Fingerprint(ValueView value)
{
    std::string print;
    AppendFingerprint(print, value);
    return print;
}

}  // namespace

const EnumShape::Entry* EnumShape::Find(std::string_view entryName) const
{
    const auto entry = std::ranges::find(entries, entryName, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

const EnumShape::Entry* EnumShape::Find(std::int64_t number) const
{
    // Where entries share a number, the first one is found and gives the name.
    const auto entry = std::ranges::find(entries, number, &Entry::number);
    return entry == entries.end() ? nullptr : &*entry;
}

std::string EnumShape::Text(std::int64_t number) const
{
    const Entry* entry = Find(number);
    return entry ? std::string(entry->name) : std::to_string(number);
}

std::string EnumShape::Refusal(std::string_view value) const
{
    constexpr std::size_t Most = 12;  // A long list, such as the keys of a keyboard, is told by its start.
    std::string names;
    for (std::size_t index = 0; index < std::min(entries.size(), Most); ++index)
        names.append(index == 0 ? "" : ", ").append(entries[index].name);
    // Twelve entries are listed in full; a thirteenth turns into ", ...".
    return fmt::format("{} is none of {}{}", value, names, entries.size() > Most ? ", ..." : "");
}

std::optional<std::string> Range::Refusal(double number, std::string_view text) const
{
    // With a least of 0 that is itself excluded, 0 is told "not above 0" and -1 "below 0".
    if (number < least || (!mayBeLeast && number == least))
        return fmt::format("{} is {} {}", text, number < least ? "below" : "not above", least);
    if (number > most)
        return fmt::format("{} is above {}, more than memory holds", text, most);
    return std::nullopt;
}

const RecordShape& RecordShape::Of(const std::type_info& type)
{
    const std::scoped_lock lock(TheRegistry().mutex);
    const auto found = TheRegistry().shapes.find(type);
    if (found == TheRegistry().shapes.end())
        throw DataError("{} is not a known type", ShortTypeName(type));
    return *found->second;
}

void RecordShape::Register() const
{
    const std::scoped_lock lock(TheRegistry().mutex);
    // Needs `type` to be set. Registering the same type again replaces its earlier shape.
    TheRegistry().shapes[*type] = this;
}

std::vector<const RecordShape*> RegisteredTypes()
{
    const std::scoped_lock lock(TheRegistry().mutex);
    std::vector<const RecordShape*> shapes;
    // Copied under the lock so that the caller can walk the list without it. The order is that of
    // a hash map, so nothing may depend on it.
    for (const auto& [type, shape] : TheRegistry().shapes)
        shapes.push_back(shape);
    return shapes;
}

const RecordShape& FindKnownType(std::string_view name, const RecordShape& declared, KnownTypes known)
{
    // The declared type needs no place in `known`.
    if (name == declared.name)
        return declared;
    for (const RecordShape* shape : known)
        if (shape->name == name && shape->DerivesFrom(declared))
            return *shape;
    throw DataError("'{}' is no known kind of {}", name, declared.name);
}

std::vector<RecordShape::Field> RecordShape::Fields(void* record) const
{
    // The recursion puts the outermost base first. Offsets count from the part that declares the
    // member, so each level needs its own converted address.
    std::vector<Field> fields = base ? base->Fields(toBase(record)) : std::vector<Field>();
    for (const MemberShape& member : members)
        fields.push_back({&member, this, member.In(record)});
    return fields;
}

ExtensionData* RecordShape::Extension(void* record) const
{
    // A record's own extension data comes before any that a base has. Null means that no level has
    // any.
    if (extensionOffset)
        return reinterpret_cast<ExtensionData*>(static_cast<std::byte*>(record) + *extensionOffset);
    return base ? base->Extension(toBase(record)) : nullptr;
}

bool RecordShape::DerivesFrom(const RecordShape& ancestor) const
{
    // A record counts as deriving from itself. Shapes are compared by address, so each type must
    // have just one.
    return this == &ancestor || (base && base->DerivesFrom(ancestor));
}

void* RecordShape::Upcast(void* record, const RecordShape& ancestor) const
{
    // `ancestor` must be this record or one of its bases, which DerivesFrom can tell beforehand.
    return this == &ancestor ? record : Require(base).Upcast(toBase(record), ancestor);
}

void RecordShape::FinishReading(void* record) const
{
    // Bases go first so that a derived step finds its inherited part finished.
    if (base)
        base->FinishReading(toBase(record));
    if (afterRead)
        afterRead(record);
}

bool ValuesEqual(ValueView left, ValueView right)
{
    // The shapes must be the same object, because a fingerprint does not name the outermost kind:
    // an integer 1 and true would match.
    return left.shape == right.shape && Fingerprint(left) == Fingerprint(right);
}

std::size_t HashValue(ValueView value)
{
    // Suited to tables in memory, not to storage, since std::hash promises equal results only
    // within one run of the program.
    return std::hash<std::string>()(Fingerprint(value));
}

}  // namespace Corvane::Engine
