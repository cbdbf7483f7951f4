#pragma once

#include "engine/serial/shapes/KnownTypes.h"
#include "framework/Namespaces.h"

/// The types that may occur in a level document.
namespace Corvane::Tumbra2::XmlAllTypes {

std::span<const Shape* const> ExportXmlTypes();
/// Those of them that are records: what the XML form is given, to read or write a `TmsXml`.
KnownTypes Records();

}  // namespace Corvane::Tumbra2::XmlAllTypes
