#pragma once

// The form of level documents, as text or packed: see docs/files.md. Everything here throws `DataError`.

#include "engine/serial/Contract.h"
#include "engine/serial/shapes/KnownTypes.h"

namespace Corvane::Engine {

namespace XmlNamespace {

constexpr std::string_view Contracts = "Corvane.Serialization";
constexpr std::string_view Arrays = "urn:corvane:contracts:arrays";  ///< Of the elements of a list of plain values.
constexpr std::string_view Base = "urn:corvane:contracts:";          ///< Of the pairs of a map.
constexpr std::string_view Instance = "http://www.w3.org/2001/XMLSchema-instance";

}  // namespace XmlNamespace

/// Namespaces by prefix. Those that the root declares need not be declared again wherever they are used.
using PrefixMap = OrderedMap<std::string, std::string>;

/// UTF-8.
std::string WriteXml(ValueView value, KnownTypes known = {}, const PrefixMap& prefixes = {});
std::string WriteBinaryXml(ValueView value, KnownTypes known = {});

/// A member that the document lacks keeps its value. An element that the record lacks goes to its extension data, if
/// it has any. The root must bear the type's name.
void ReadXml(ValueView value, std::string_view text, KnownTypes known = {});
void ReadBinaryXml(ValueView value, std::string_view bytes, KnownTypes known = {});

}  // namespace Corvane::Engine
