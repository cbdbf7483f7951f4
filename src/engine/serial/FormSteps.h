#pragma once

// What the readers and writers of all forms share. Whatever does not fit throws `DataError`.

#include "engine/serial/shapes/VariantShape.h"

namespace Corvane::Engine {

/// Such as "int", "Trans" or "ArrayOfTrans".
std::string StoredTypeName(const Shape& shape);
/// 0 to 3, for one to eight bytes.
int SizeClass(const IntegerShape& shape);

/// False for the links that only authored documents hold.
bool IsStorable(const Shape& shape);
const VariantShape& VariantOf(const Shape& link);
/// What a nullable or a variant holds; no address when that is nothing.
ValueView HeldBy(ValueView holder);
ValueView EmplaceAlternative(ValueView variant, std::string_view typeName);

void SetInteger(void* value, const IntegerShape& shape, std::int64_t number);
/// Fills a list with new elements.
void ResetList(void* list, const ListShape& shape, std::size_t size);

/// A list of bytes is stored as one block, not element by element.
bool IsByteList(const ListShape& shape);
std::string_view BytesOf(void* list, const ListShape& shape);
void SetBytes(void* list, const ListShape& shape, std::string_view bytes);

}  // namespace Corvane::Engine
