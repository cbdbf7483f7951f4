/*
 * Supplies the steps between shapes and stored forms: type names, size classes, the alternatives
 * of a variant, and checked writes of integers, lists and bytes. The functions keep no state and
 * work through the callbacks of the shapes. StoredTypeName also serves reading, as
 * EmplaceAlternative compares its result with the name it is given.
 */
#include "engine/serial/FormSteps.h"

#include <bit>

namespace Corvane::Engine {

using enum Shape::Kind;

std::string StoredTypeName(const Shape& shape)
{
    constexpr const char* IntegerNames[][2] = {
        {"unsignedByte", "byte"}, {"unsignedShort", "short"}, {"unsignedInt", "int"}, {"unsignedLong", "long"}};
    switch (shape.kind) {
    case Bool: return "boolean";
    case Float: return "float";
    case Double: return "double";
    case Text: return "string";
    // The size class picks the row and the sign the column: a signed integer of 4 bytes gives row
    // 2, column 1, `int`.
    case Integer: return IntegerNames[SizeClass(shape.As<IntegerShape>())][shape.As<IntegerShape>().isSigned];
    case Enum: return shape.As<EnumShape>().name;
    case Record: return shape.As<RecordShape>().name;
    case List: return "ArrayOf" + StoredTypeName(shape.As<ListShape>().element());
    case Map:
        return fmt::format("MapOf{}To{}", StoredTypeName(shape.As<MapShape>().key()),
                           StoredTypeName(shape.As<MapShape>().value()));
    case Nullable: return StoredTypeName(shape.As<NullableShape>().declared());
    case Link: break;
    }
    return "anyType";
}

int SizeClass(const IntegerShape& shape)
{
    // The byte count must be a power of two up to 8: 1 gives 0, and 8 gives 3, the last row of the
    // names.
    return std::countr_zero(static_cast<unsigned>(shape.bytes));
}

bool IsStorable(const Shape& shape)
{
    return shape.kind != Link || shape.As<LinkShape>().variant;
}

const VariantShape& VariantOf(const Shape& link)
{
    // Callers must pass a link, since this test lets every other kind through.
    if (!IsStorable(link))
        throw DataError("a link cannot be stored");
    return *link.As<LinkShape>().variant;
}

ValueView HeldBy(ValueView holder)
{
    const Shape& shape = *holder.shape;
    return shape.kind == Nullable ? shape.As<NullableShape>().get(holder.address)
                                  : VariantOf(shape).get(holder.address);
}

ValueView EmplaceAlternative(ValueView variant, std::string_view typeName)
{
    for (const auto& alternative : VariantOf(*variant.shape).alternatives)
        if (StoredTypeName(alternative.shape()) == typeName)
            return alternative.emplace(variant.address);
    throw DataError("a value of the type '{}' cannot stand here", typeName);
}

void ResetList(void* list, const ListShape& shape, std::size_t size)
{
    if (!shape.reset(list, size))
        throw DataError("expected {} values, found {}", shape.size(list), size);
}

void SetInteger(void* value, const IntegerShape& shape, std::int64_t number)
{
    if (!shape.set(value, number))
        throw DataError("{} is out of range", number);
}

bool IsByteList(const ListShape& shape)
{
    return shape.element().kind == Integer && shape.element().As<IntegerShape>().bytes == 1;
}

std::string_view BytesOf(void* list, const ListShape& shape)
{
    // The view borrows the list's own memory, so it holds only until the list changes. An empty
    // list has no element 0 to point at.
    const std::size_t size = shape.size(list);
    return {size == 0 ? "" : static_cast<const char*>(shape.at(list, 0)), size};
}

void SetBytes(void* list, const ListShape& shape, std::string_view bytes)
{
    // Sizing comes first, so a list that refuses the size throws before a byte is copied.
    ResetList(list, shape, bytes.size());
    if (!bytes.empty())
        bytes.copy(static_cast<char*>(shape.at(list, 0)), bytes.size());
}

}  // namespace Corvane::Engine
