#pragma once

#include "engine/serial/XmlForm.h"

namespace Corvane::Engine::Xml {

constexpr int DeepestNesting = 128;
constexpr std::string_view Declaration = "xmlns:";

/// A document between its record and its bytes. Names keep their prefixes.
struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string name;
    std::vector<Attribute> attributes;
    std::string content;
    bool isRaw = false;  ///< The content is bytes, which a text holds as Base64.
    std::vector<Element> children;
};

/// An element that a record does not know, as its extension data holds it.
struct KeptElement {
    std::uint32_t place = 0;  ///< How many of the record's members came before it.
    Element element;

    std::string Pack() const;
    static KeptElement Unpack(std::string_view bytes);
};

struct StoredMember {
    std::string_view name;
    ValueView value;
};

/// Those of the bases first; within one record by name, and those with an order last.
std::vector<StoredMember> StoredMembers(ValueView record);
void CheckDepth(int depth);

Element ToElement(ValueView value, KnownTypes known, const PrefixMap& prefixes);
void FromElement(ValueView value, const Element& root, KnownTypes known);

}  // namespace Corvane::Engine::Xml
