#pragma once

#include "engine/serial/shapes/Shape.h"

#include <span>

namespace Corvane::Engine {

/// The records that may stand where a member declares one of their bases.
using KnownTypes = std::span<const RecordShape* const>;

/// Every record whose shape has been asked for so far.
std::vector<const RecordShape*> RegisteredTypes();

/// The record of that name which is `declared`, or is known and derives from it. Throws `DataError` for any other.
const RecordShape& FindKnownType(std::string_view name, const RecordShape& declared, KnownTypes known);

}  // namespace Corvane::Engine
