/*
 * Fills a described value from a tree of elements. `FromElement` checks the name of the root, and
 * `Reader` then walks the shape and the tree together: `Read` settles whether an element is nil,
 * and `ReadPresent` goes by the kind of the shape and comes back to `Read` for what lies inside.
 * Record members and markers are matched by their local names, whatever the prefix. `_ancestors`
 * holds the path of open elements, from which an unknown element that is kept gets its missing
 * declarations. Bad input throws a `DataError` and leaves in place what was read before it.
 */
#include "engine/serial/FormSteps.h"
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/xml/Element.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Corvane::Engine::Xml {
namespace {

using enum Shape::Kind;

/// A declaration is copied into each kept element that needs it, so it must not be of any length.
constexpr std::size_t LongestNamespace = 512;

std::string_view LocalName(std::string_view name)
{
    // Without a colon `find` gives `npos`, and adding 1 wraps to 0, so the whole name stays;
    // `i:type` gives `type`.
    return name.substr(name.find(':') + 1);
}

/// The value of "nil" or "type", under whatever prefix; empty when the element has none.
std::string_view Marker(const Element& element, std::string_view localName)
{
    // `xmlns:type` declares a prefix that happens to be called "type", and must not pass for the
    // marker.
    for (const auto& [name, value] : element.attributes)
        if (!name.starts_with(Declaration) && LocalName(name) == localName)
            return value;
    return {};
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    // For blanks alone both searches give `npos`: `min` then removes the whole text, and `npos +
    // 1` is 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
Number ParseNumber(const Element& element)
{
    const std::string_view text = Trimmed(element.content);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text, so `12px` is refused, as are an empty text and a
    // number out of range. `INF`, `-INF` and `NaN`, as the writer spells them, are understood by
    // `std::from_chars` for real numbers.
    if (error != std::errc() || end != text.data() + text.size())
        throw DataError("<{}> holds no number", element.name);
    return number;
}

bool ParseBool(std::string_view text)
{
    if (text != "true" && text != "1" && text != "false" && text != "0")
        throw DataError("'{}' is neither true nor false", text);
    return text == "true" || text == "1";
}

void ReadInteger(void* value, const IntegerShape& shape, const Element& element)
{
    // The two branches meet in `std::uint64_t`, and the conversion back restores a negative
    // number. An unsigned 18446744073709551615 becomes -1, the form in which `IntegerShape`
    // carries it.
    const std::int64_t number =
        shape.isSigned ? ParseNumber<std::int64_t>(element) : ParseNumber<std::uint64_t>(element);
    SetInteger(value, shape, number);
}

void ReadEnum(void* value, const EnumShape& shape, std::string_view name)
{
    const EnumShape::Entry* entry = shape.Find(name);
    if (!entry)
        throw DataError("'{}' is no {}", name, shape.name);
    SetInteger(value, *shape.storage, entry->number);
}

const Element& ChildNamed(const Element& parent, std::string_view localName)
{
    const auto child =
        std::ranges::find(parent.children, localName, [](const Element& each) { return LocalName(each.name); });
    if (child == parent.children.end())
        throw DataError("<{}> has no {}", parent.name, localName);
    return *child;
}

void CollectPrefixes(const Element& element, std::set<std::string_view>& prefixes)
{
    const auto collect = [&](std::string_view name) {
        if (const std::size_t colon = name.find(':'); colon != name.npos)
            prefixes.insert(name.substr(0, colon));
    };
    collect(element.name);
    // The value of "type" is a name too: in `i:type="b:Enemy"` the prefix `b` is needed as much as
    // `i`.
    collect(Marker(element, "type"));
    for (const auto& [name, value] : element.attributes)
        collect(name);
    for (const Element& child : element.children)
        CollectPrefixes(child, prefixes);
}

class Reader {
public:
    explicit Reader(KnownTypes known) : _known(known) {}

    void Read(ValueView value, const Element& element)
    {
        _ancestors.push_back(&element);
        if (const std::string_view nil = Marker(element, "nil"); !nil.empty() && ParseBool(nil))
            ReadNil(value);
        else
            ReadPresent(value, element);
        _ancestors.pop_back();
    }

private:
    /// What cannot be absent here is empty instead, or else stays as it is.
    void ReadNil(ValueView value)
    {
        const Shape::Kind kind = value.shape->kind;
        if (kind == Nullable)
            value.shape->As<NullableShape>().reset(value.address);
        else if (kind == Text || kind == List || kind == Map)
            ReadPresent(value, {});
    }

    void ReadPresent(ValueView value, const Element& element)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Bool: value.As<bool>() = ParseBool(Trimmed(element.content)); break;
        case Float: value.As<float>() = ParseNumber<float>(element); break;
        case Double: value.As<double>() = ParseNumber<double>(element); break;
        case Text: value.As<std::string>() = element.content; break;
        case Integer: ReadInteger(value.address, shape.As<IntegerShape>(), element); break;
        case Enum: ReadEnum(value.address, shape.As<EnumShape>(), Trimmed(element.content)); break;
        case Record: ReadRecord(value, element); break;
        case List: ReadList(value.address, shape.As<ListShape>(), element); break;
        case Map: ReadMap(value.address, shape.As<MapShape>(), element); break;
        // `ReadPresent` and not `Read`, since the element is already on `_ancestors` and known not
        // to be nil. The emplaced view may have the shape of a derived record, which then decides
        // the members.
        case Nullable: ReadPresent(Emplace(value.address, shape.As<NullableShape>(), element), element); break;
        case Link: ReadPresent(EmplaceAlternative(value, LocalName(Marker(element, "type"))), element); break;
        }
    }

    ValueView Emplace(void* holder, const NullableShape& shape, const Element& element) const
    {
        const std::string_view type = LocalName(Marker(element, "type"));
        if (type.empty() || shape.declared().kind != Record)
            return shape.emplace(holder, nullptr);
        return shape.emplace(holder, &FindKnownType(type, shape.declared().As<RecordShape>(), _known));
    }

    void ReadRecord(ValueView record, const Element& element)
    {
        const auto& shape = record.shape->As<RecordShape>();
        const std::vector<StoredMember> members = StoredMembers(record);
        // `members` stays complete while `unread` shrinks, so a name found only in the first has
        // been read before. Members without an element keep their values.
        std::vector<StoredMember> unread = members;
        ExtensionData* extension = shape.Extension(record.address);
        if (extension)
            *extension = {};

        for (std::uint32_t place = 0; const Element& child : element.children) {
            const std::string_view name = LocalName(child.name);
            const auto member = std::ranges::find(unread, name, &StoredMember::name);
            if (member != unread.end()) {
                Read(member->value, child);
                unread.erase(member);
                // For members A and B and the children A, X, B, the unknown X is kept with place
                // 1, and `FillRecord` puts it back behind A.
                ++place;
            } else if (std::ranges::find(members, name, &StoredMember::name) != members.end()) {
                // Kept, it would be written back before the member of its name and read as that instead.
                throw DataError("<{}> holds <{}> twice", element.name, name);
            } else if (extension) {
                extension->members.push_back(KeptElement{place, SelfContained(child)}.Pack());
            }
        }
        shape.FinishReading(record.address);
    }

    /// A copy that declares the prefixes which it took from its ancestors.
    Element SelfContained(const Element& element) const
    {
        Element copy = element;
        std::set<std::string_view> prefixes;
        CollectPrefixes(element, prefixes);
        // Erasing on the first match makes the nearest declaration count: the element's own, then
        // its parent's, and so on up to the root.
        const auto settles = [&](const std::string& name) {
            return name.starts_with(Declaration) && prefixes.erase(LocalName(name)) > 0;
        };
        for (const auto& [name, value] : element.attributes)
            settles(name);
        for (auto ancestor = _ancestors.rbegin(); ancestor != _ancestors.rend() && !prefixes.empty(); ++ancestor)
            for (const auto& [name, space] : (*ancestor)->attributes)
                if (settles(name) && space.size() <= LongestNamespace)
                    copy.attributes.emplace_back(name, space);
        return copy;
    }

    void ReadList(void* list, const ListShape& shape, const Element& element)
    {
        // Binary XML holds the bytes as they are and sets `isRaw`. A tree from text leaves it
        // false, and the content is Base64.
        if (IsByteList(shape))
            return SetBytes(list, shape, element.isRaw ? element.content : Base64::Decode(element.content));
        ResetList(list, shape, element.children.size());
        for (std::size_t i = 0; i < element.children.size(); ++i)
            Read({shape.at(list, i), &shape.element()}, element.children[i]);
    }

    void ReadMap(void* map, const MapShape& shape, const Element& element)
    {
        shape.clear(map);
        for (const Element& pair : element.children) {
            const std::size_t sizeBefore = shape.size(map);
            // The pair does not pass through `Read`, so it is put on the path here, for the
            // declarations it may carry.
            _ancestors.push_back(&pair);
            const ValueView value = shape.insert(map, [&](ValueView key) { Read(key, ChildNamed(pair, "Key")); });
            // Inserting a known key leaves the size alone: with the keys 1, 2, 1 it is 2 both
            // before and after the third.
            if (shape.size(map) == sizeBefore)
                throw DataError("<{}> holds a key twice", element.name);
            Read(value, ChildNamed(pair, "Value"));
            _ancestors.pop_back();
        }
    }

    KnownTypes _known;
    // From the root to the innermost element, as pointers into the caller's tree, which must not
    // change meanwhile.
    std::vector<const Element*> _ancestors;
};

}  // namespace

void FromElement(ValueView value, const Element& root, KnownTypes known)
{
    if (const std::string expected = StoredTypeName(*value.shape); LocalName(root.name) != expected)
        throw DataError("expected <{}>, found <{}>", expected, root.name);
    Reader(known).Read(value, root);
}

}  // namespace Corvane::Engine::Xml
