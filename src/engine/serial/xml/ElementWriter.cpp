/*
 * Turns a described value into a tree of elements that `FromElement` can read back. `ToElement`
 * makes a `Writer`, whose `WriteRoot` sets the root's name and declarations; `Fill` then goes by
 * the kind of the shape, and `Write` makes the elements inside and fills them in turn. `_depth`
 * follows this recursion, bounds it and gives locally declared prefixes their names.
 * `StoredMembers`, which the reader uses as well, settles which members of a record are stored and
 * in what order.
 */
#include "engine/serial/FormSteps.h"
#include "engine/serial/xml/Element.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine::Xml {
namespace {

using enum Shape::Kind;

std::string RealText(auto value)
{
    // `value` keeps its own type, so the float 0.1 is written as `0.1` and not with the digits of
    // the nearest double. NaN is asked for before the sign, because it is not greater than 0 and
    // would come out as `-INF`.
    if (std::isfinite(value))
        return fmt::format("{}", value);
    return std::isnan(value) ? "NaN" : value > 0 ? "INF" : "-INF";
}

std::string IntegerText(const void* value, const IntegerShape& shape)
{
    const std::int64_t number = shape.get(value);
    // An unsigned number above the signed range arrives negative: -1 from a `std::uint64_t` is
    // written as 18446744073709551615.
    return shape.isSigned ? std::to_string(number) : std::to_string(static_cast<std::uint64_t>(number));
}

std::string_view EnumText(const void* value, const EnumShape& shape)
{
    const std::int64_t number = shape.storage->get(value);
    if (const EnumShape::Entry* entry = shape.Find(number))
        return entry->name;
    throw DataError("{} is no {}", number, shape.name);
}

class Writer {
public:
    Writer(KnownTypes known, const PrefixMap& prefixes) : _known(known)
    {
        _rootDeclarations = {{"xmlns", std::string(XmlNamespace::Contracts)},
                             {"xmlns:i", std::string(XmlNamespace::Instance)}};
        for (const auto& [prefix, space] : prefixes)
            _rootDeclarations.emplace_back(std::string(Declaration) + prefix, space);
    }

    Element WriteRoot(ValueView value)
    {
        Element root{StoredTypeName(*value.shape), _rootDeclarations};
        Fill(root, value);
        return root;
    }

private:
    Element Write(std::string name, ValueView value)
    {
        CheckDepth(++_depth);
        Element element{std::move(name)};
        Fill(element, value);
        --_depth;
        return element;
    }

    void Fill(Element& element, ValueView value)
    {
        const Shape& shape = *value.shape;
        switch (shape.kind) {
        case Bool: element.content = value.As<bool>() ? "true" : "false"; break;
        case Float: element.content = RealText(value.As<float>()); break;
        case Double: element.content = RealText(value.As<double>()); break;
        case Text: element.content = value.As<std::string>(); break;
        case Integer: element.content = IntegerText(value.address, shape.As<IntegerShape>()); break;
        case Enum: element.content = EnumText(value.address, shape.As<EnumShape>()); break;
        case Record: FillRecord(element, value); break;
        case List: FillList(element, value.address, shape.As<ListShape>()); break;
        case Map: FillMap(element, value.address, shape.As<MapShape>()); break;
        case Nullable:
        case Link: FillHeld(element, shape, HeldBy(value)); break;
        }
    }

    void FillHeld(Element& element, const Shape& holder, ValueView held)
    {
        if (!held.address) {
            element.attributes.emplace_back("i:nil", "true");
            return;
        }
        const bool isDerived = holder.kind == Nullable && held.shape != &holder.As<NullableShape>().declared();
        // Refused while writing, because the reader looks for a type only among the known ones.
        if (isDerived && std::ranges::count(_known, held.shape) == 0)
            throw DataError("{} is not a known type", StoredTypeName(*held.shape));
        // A link names its type each time, since the reader picks the alternative by it.
        if (isDerived || holder.kind == Link)
            element.attributes.emplace_back("i:type", StoredTypeName(*held.shape));
        Fill(element, held);
    }

    void FillRecord(Element& element, ValueView record)
    {
        for (const auto& [name, value] : StoredMembers(record))
            element.children.push_back(Write(std::string(name), value));

        const ExtensionData* extension = record.shape->As<RecordShape>().Extension(record.address);
        for (std::size_t i = 0; extension && i < extension->members.size(); ++i) {
            KeptElement kept = KeptElement::Unpack(extension->members[i]);
            // `SelfContained` gave the element these declarations. One that the root makes with
            // the same value would only be repeated; one with another value has to stay.
            std::erase_if(kept.element.attributes,
                          [&](const auto& attribute) { return std::ranges::count(_rootDeclarations, attribute) > 0; });
            // `place` counts members, and `i` adds the kept elements already put in. With the
            // members A and B, and X and Y both kept at place 1, X goes to 1 and Y to 2: A, X, Y,
            // B. A place beyond the last child means the end.
            const std::size_t place = std::min(kept.place + i, element.children.size());
            element.children.insert(element.children.begin() + place, std::move(kept.element));
        }
    }

    void FillList(Element& element, void* list, const ListShape& shape)
    {
        if (IsByteList(shape)) {
            element.content = BytesOf(list, shape);
            element.isRaw = true;
            return;
        }
        // Relies on the order of `Shape::Kind`: the kinds up to `Integer` get a name from the
        // `Arrays` namespace, so moving a kind would change the stored form.
        const bool isPlain = shape.element().kind <= Integer;
        const std::string name =
            (isPlain ? PrefixFor(XmlNamespace::Arrays, element) : "") + StoredTypeName(shape.element());
        for (std::size_t i = 0; i < shape.size(list); ++i)
            element.children.push_back(Write(name, {shape.at(list, i), &shape.element()}));
    }

    void FillMap(Element& element, void* map, const MapShape& shape)
    {
        const std::string prefix = PrefixFor(XmlNamespace::Base, element);
        // The pair is made without `Write`, so its level is counted by hand: for a map at depth 2,
        // the pair is at 3 and its key and value at 4.
        ++_depth;
        for (std::size_t i = 0; i < shape.size(map); ++i) {
            const auto [key, value] = shape.at(map, i);
            Element& pair = element.children.emplace_back(Element{prefix + "Dictionary"});
            pair.children.push_back(Write(prefix + "Key", key));
            pair.children.push_back(Write(prefix + "Value", value));
        }
        --_depth;
    }

    /// With its colon. Unless the root has declared one, `parent` does.
    std::string PrefixFor(std::string_view space, Element& parent) const
    {
        const auto declared = std::ranges::find(_rootDeclarations, space, &Element::Attribute::second);
        if (declared != _rootDeclarations.end())
            return declared->first.substr(Declaration.size()) + ":";
        // The depth sets this prefix apart from those made for the elements around it: a list at
        // depth 2 declares `n2`, and a list directly inside it `n3`.
        const std::string prefix = fmt::format("n{}", _depth);
        parent.attributes.emplace_back(std::string(Declaration) + prefix, space);
        return prefix + ":";
    }

    KnownTypes _known;
    std::vector<Element::Attribute> _rootDeclarations;
    int _depth = 0;
};

}  // namespace

std::vector<StoredMember> StoredMembers(ValueView record)
{
    using Field = RecordShape::Field;
    const auto nameOf = [](const Field& field) {
        return field.owner->hasContract ? field.member->key : field.member->name;
    };
    std::vector<Field> fields = record.shape->As<RecordShape>().Fields(record.address);
    std::ranges::sort(fields, [&](const Field& left, const Field& right) {
        if (left.owner != right.owner)
            return right.owner->DerivesFrom(*left.owner);
        return std::pair(left.member->order, nameOf(left)) < std::pair(right.member->order, nameOf(right));
    });

    std::vector<StoredMember> members;
    // What is left out here is unknown to the reader too, which then keeps or drops an element of
    // that name like any other stranger.
    for (const Field& field : fields)
        if (!nameOf(field).empty() && IsStorable(*field.value.shape))
            members.push_back({nameOf(field), field.value});
    return members;
}

void CheckDepth(int depth)
{
    // A depth of 128 passes and 129 throws, which bounds the recursions that build and write
    // trees.
    if (depth > DeepestNesting)
        throw DataError("nested too deeply");
}

Element ToElement(ValueView value, KnownTypes known, const PrefixMap& prefixes)
{
    return Writer(known, prefixes).WriteRoot(value);
}

}  // namespace Corvane::Engine::Xml
