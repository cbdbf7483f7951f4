/*
 * Carries the tree of elements to and from XML text by way of pugixml. `WriteXml` has the value
 * made into a tree, which `Append` copies into a document; `ReadXml` parses the text, and `Gather`
 * copies the nodes back into a tree for `FromElement`. Raw bytes become Base64 on the way out, but
 * stay Base64 on the way in until the element reader decodes them for a byte list.
 */
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/xml/Element.h"

#include <pugixml.hpp>

#include <sstream>

namespace Corvane::Engine {
namespace {

using Xml::Element;

/// Blank texts and carriage returns are a record's own, and read back as they were written.
constexpr unsigned ParseOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

const char* Terminated(const std::string& text)
{
    // pugixml takes C strings here and would end at the first null, so the rest of the text would
    // be lost without an error.
    if (text.find('\0') != text.npos)
        throw DataError("XML cannot hold a null character");
    return text.c_str();
}

void Append(pugi::xml_node parent, const Element& element, int depth)
{
    Xml::CheckDepth(depth);
    pugi::xml_node node = parent.append_child(Terminated(element.name));
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(Terminated(name)).set_value(Terminated(value));
    if (!element.content.empty())
        node.text().set(Terminated(element.isRaw ? Base64::Encode(element.content) : element.content));
    for (const Element& child : element.children)
        Append(node, child, depth + 1);
}

Element Gather(pugi::xml_node node, int depth)
{
    Xml::CheckDepth(depth);
    Element element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Text and CDATA are joined, so a text that a comment divides comes back in one piece; the
    // parser drops the comment itself.
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Gather(child, depth + 1));
        else
            element.content += child.value();
    }
    return element;
}

}  // namespace

std::string WriteXml(ValueView value, KnownTypes known, const PrefixMap& prefixes)
{
    pugi::xml_document document;
    Append(document, Xml::ToElement(value, known, prefixes), 0);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

void ReadXml(ValueView value, std::string_view text, KnownTypes known)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8); !result)
        throw DataError("bad XML at byte {}: {}", result.offset, result.description());
    // The tree is complete before `value` is touched, so text that does not parse or nests too
    // deeply changes nothing in it.
    Xml::FromElement(value, Gather(document.document_element(), 0), known);
}

}  // namespace Corvane::Engine
