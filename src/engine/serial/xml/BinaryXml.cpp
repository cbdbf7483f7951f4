// An element is its name, its attributes, a flag for raw content, its content and its children. A list or a text
// begins with its count. A name is its number in the order of first use, and is spelled out only then.

#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/xml/Element.h"

#include <algorithm>
#include <map>

namespace Corvane::Engine {
namespace {

using Xml::Element;
using Count = std::uint32_t;
using NameNumber = std::uint16_t;

constexpr std::size_t LongestName = 255;

/// Whatever is read may be written out as text, where a name stands unescaped.
std::string_view CheckedName(std::string_view name)
{
    // Takes an unsigned byte, because `std::isalpha` is undefined for a negative `char`. Bytes
    // from 0x80 up pass unexamined, so names in UTF-8 are accepted: `n1:Key` is a good name, `1st`
    // and `a b` are bad.
    const auto beginsName = [](unsigned char byte) {
        return byte >= 0x80 || std::isalpha(byte) || byte == '_' || byte == ':';
    };
    const auto continuesName = [&](unsigned char byte) {
        return beginsName(byte) || std::isdigit(byte) || byte == '-' || byte == '.';
    };
    if (name.empty() || name.size() > LongestName || !beginsName(name[0]) || !std::ranges::all_of(name, continuesName))
        throw DataError("an element or attribute has a bad name");
    return name;
}

// Packs one tree. The keys of `_numbers` are views of the names inside it, so the tree must stay
// alive and unchanged until the last name is packed.
class Packer {
public:
    std::string bytes;

    void Pack(const Element& element, int depth = 0)
    {
        Xml::CheckDepth(depth);
        PackName(element.name);
        AppendNumber<Count>(bytes, element.attributes.size());
        for (const auto& [name, value] : element.attributes) {
            PackName(name);
            PackText(value);
        }
        AppendNumber(bytes, element.isRaw);
        PackText(element.content);
        AppendNumber<Count>(bytes, element.children.size());
        for (const Element& child : element.children)
            Pack(child, depth + 1);
    }

private:
    void PackText(std::string_view text)
    {
        AppendNumber<Count>(bytes, text.size());
        bytes += text;
    }

    void PackName(std::string_view name)
    {
        // A known name keeps its number, and a new one gets the count so far: Point, X, Y, X
        // become 0, 1 and 2, each followed by its text, and then a bare 1. Numbers end at 65535.
        // `Unpacker::UnpackName` counts in the same way, so the two must change together.
        const auto [entry, isNew] = _numbers.try_emplace(name, _numbers.size());
        if (!std::in_range<NameNumber>(entry->second))
            throw DataError("too many different names");
        AppendNumber<NameNumber>(bytes, entry->second);
        if (isNew)
            PackText(CheckedName(name));
    }

    std::map<std::string_view, std::size_t> _numbers;
};

class Unpacker {
public:
    explicit Unpacker(ByteReader bytes) : _bytes(bytes) {}

    Element Unpack(int depth = 0)
    {
        Xml::CheckDepth(depth);
        Element element{UnpackName()};
        // Braces evaluate from left to right, so the name is read before its value, in the order
        // that `Pack` wrote them.
        for (std::size_t left = _bytes.Count<Count>(1); left > 0; --left)
            element.attributes.push_back({UnpackName(), std::string(UnpackText())});
        element.isRaw = _bytes.Number<bool>();
        element.content = UnpackText();
        for (std::size_t left = _bytes.Count<Count>(1); left > 0; --left)
            element.children.push_back(Unpack(depth + 1));
        return element;
    }

private:
    std::string_view UnpackText() { return _bytes.Take(_bytes.Number<Count>()); }

    std::string UnpackName()
    {
        const auto number = _bytes.Number<NameNumber>();
        // A number equal to the count announces a new name, with its text right behind. A larger
        // one would leave a gap, which `PackName` never does.
        if (number > _names.size())
            throw DataError("a name is used before it is spelled out");
        if (number == _names.size())
            _names.push_back(CheckedName(UnpackText()));
        return std::string(_names[number]);
    }

    ByteReader _bytes;
    // Views of the input, which must outlive the unpacker; the elements get copies of their own.
    std::vector<std::string_view> _names;
};

}  // namespace

std::string Xml::KeptElement::Pack() const
{
    // A packer of its own starts the name numbers afresh, so the result can be read without the
    // document around it.
    Packer packer;
    AppendNumber(packer.bytes, place);
    packer.Pack(element);
    return std::move(packer.bytes);
}

Xml::KeptElement Xml::KeptElement::Unpack(std::string_view bytes)
{
    ByteReader reader(bytes);
    // The unpacker copies the reader, and the braces make sure that the place has been taken from
    // it by then.
    return {reader.Number<decltype(place)>(), Unpacker(reader).Unpack()};
}

std::string WriteBinaryXml(ValueView value, KnownTypes known)
{
    Packer packer;
    packer.Pack(Xml::ToElement(value, known, {}));
    return std::move(packer.bytes);
}

void ReadBinaryXml(ValueView value, std::string_view bytes, KnownTypes known)
{
    // The whole tree is unpacked before `value` is touched, so malformed bytes change nothing in
    // it.
    Xml::FromElement(value, Unpacker(ByteReader(bytes)).Unpack(), known);
}

}  // namespace Corvane::Engine
