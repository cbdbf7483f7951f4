/*
 * Reads and writes values as JSON by walking their shapes. Reader descends through value and
 * document together: Read picks a branch by kind, and records, lists and maps come back to it
 * through Within, which tracks the path. WriteJson mirrors this with free functions that call it
 * for their parts. The style selects names and strictness: Keys uses the stored keys and their
 * order, while Authored enforces ranges and known fields but admits lists and shorthands for
 * records. ReadJson stops at the first error, and ReadJsonLeniently collects them.
 */
#include "engine/serial/JsonForm.h"

#include "engine/serial/FormSteps.h"

#include <algorithm>
#include <charconv>

namespace Corvane::Engine {
namespace {

using enum Shape::Kind;
using Field = RecordShape::Field;

std::string_view NameOf(const Field& field, JsonStyle style)
{
    return style == JsonStyle::Keys ? field.member->key : field.member->name;
}

std::vector<Field> FieldsOf(ValueView record, JsonStyle style)
{
    const auto& shape = record.shape->As<RecordShape>();
    std::vector<Field> fields = shape.Fields(record.address);
    // A member without a key, or in a record without a contract, is dropped. Members without an
    // order sort first, since an empty optional is less than a number, and equals keep their
    // sequence: none, 2, none, 1 becomes none, none, 1, 2.
    if (style == JsonStyle::Keys) {
        std::erase_if(fields, [&](const Field& field) { return !shape.hasContract || field.member->key.empty(); });
        std::ranges::stable_sort(fields, {}, [](const Field& field) { return field.member->order; });
    }
    return fields;
}

// Without misfits, an error leaves `_path` where it happened for the caller to quote, so a reader
// is not to be used again after one.
class Reader {
public:
    /// With `misfits`, a value that does not fit is told there, and reading goes on.
    Reader(JsonStyle style, DocumentLinks* links, std::vector<JsonMisfit>* misfits = nullptr)
        : _style(style), _links(links), _misfits(misfits)
    {
    }

    /// Where the reader stands; after an error, where it failed.
    const std::string& Path() const { return _path; }

    void Read(ValueView value, const Json& json)
    {
        const Shape& shape = *value.shape;
        // The range of an enclosing member stays in force further down, so one on a list bounds
        // each of its elements.
        if (_range && (shape.kind == Float || shape.kind == Double || shape.kind == Integer) && json.IsNumber())
            if (const std::optional<std::string> refusal = _range->Refusal(json.AsDouble(), json.Text()))
                throw DataError("{}", *refusal);
        switch (shape.kind) {
        case Bool: value.As<bool>() = json.AsBool(); break;
        case Float: value.As<float>() = json.AsFloat(); break;
        case Double: value.As<double>() = json.AsDouble(); break;
        case Text: value.As<std::string>() = json.IsNull() ? "" : json.AsString(); break;
        case Integer: SetInteger(value.address, shape.As<IntegerShape>(), json.AsInteger()); break;
        case Enum: ReadEnum(value.address, shape.As<EnumShape>(), json); break;
        case Record: ReadRecord(value, json); break;
        case List: ReadList(value.address, shape.As<ListShape>(), json); break;
        case Map: ReadMap(value.address, shape.As<MapShape>(), json); break;
        case Nullable: ReadNullable(value.address, shape.As<NullableShape>(), json); break;
        case Link: shape.As<LinkShape>().read(value.address, json, _links); break;
        }
    }

private:
    bool IsAuthored() const { return _style == JsonStyle::Authored; }

    /// Within a member, the range of its numbers, where authored documents are held to one.
    void Within(const MemberShape& member, std::string_view step, const auto& read)
    {
        const Range* outer = _range;
        if (IsAuthored() && member.range.IsBounded())
            _range = &member.range;
        Within(step, read);
        _range = outer;
    }

    void Within(std::string_view step, const auto& read)
    {
        const std::size_t length = _path.size();
        _path.append(length == 0 ? "" : ".").append(step);
        // Each step catches its own `DataError`, so the siblings of a bad value are still read.
        // The steps are kept apart because a map key may itself contain a dot, which the joined
        // path cannot show.
        if (_misfits) {
            _steps.emplace_back(step);
            try {
                read();
            } catch (const DataError& error) {
                _misfits->push_back({_steps, error.what()});
            }
            _steps.pop_back();
        } else {
            read();
        }
        _path.resize(length);
    }

    void ReadEnum(void* value, const EnumShape& shape, const Json& json) const
    {
        const EnumShape::Entry* entry = json.IsString() ? shape.Find(json.AsString()) : shape.Find(json.AsInteger());
        // Outside authored documents a number without a name is kept as it is. An unknown name is
        // refused in every style.
        if (!entry && (json.IsString() || IsAuthored()))
            throw DataError("{}", shape.Refusal(json.Text()));
        SetInteger(value, *shape.storage, entry ? entry->number : json.AsInteger());
    }

    void ReadRecord(ValueView record, const Json& json)
    {
        const auto& shape = record.shape->As<RecordShape>();
        if (!IsAuthored() || !shape.readShorthand || !shape.readShorthand(record.address, json)) {
            if (IsAuthored() && json.IsArray())
                ReadInOrder(FieldsOf(record, _style), json.AsArray());
            else if (IsAuthored() && !json.IsObject())  // A level maker may have written it either way.
                throw DataError("expected a list of values or an object, found {:.40}", json.Text());
            else
                ReadByName(FieldsOf(record, _style), json.AsObject());
        }
        // Runs after a shorthand too, and after members whose misfits were caught below.
        shape.FinishReading(record.address);
    }

    void ReadInOrder(const std::vector<Field>& fields, const Json::Array& values)
    {
        // Fewer values are fine and leave the later fields as they were: `[1, 2]` for three fields
        // sets the first two.
        if (values.size() > fields.size())
            throw DataError("expected at most {} values, found {}", fields.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            Within(*fields[i].member, fields[i].member->name, [&] { Read(fields[i].value, values[i]); });
    }

    void ReadByName(const std::vector<Field>& fields, const Json::Object& members)
    {
        // The walk follows the document, so a field that it does not mention keeps its value. In
        // authored documents an unknown name throws inside its own step, so that the path includes
        // it.
        for (const auto& [name, json] : members) {
            const auto field = std::ranges::find(fields, name, [&](const Field& each) { return NameOf(each, _style); });
            if (field != fields.end())
                Within(*field->member, name, [&] { Read(field->value, json); });
            else
                Within(name, [&] {
                    if (IsAuthored())
                        throw DataError("there is no such field");
                });
        }
    }

    void ReadList(void* list, const ListShape& shape, const Json& json)
    {
        const std::size_t size = json.IsNull() ? 0 : json.AsArray().size();
        ResetList(list, shape, size);
        for (std::size_t i = 0; i < size; ++i)
            Within(std::to_string(i), [&] { Read({shape.at(list, i), &shape.element()}, json.AsArray()[i]); });
    }

    void ReadMap(void* map, const MapShape& shape, const Json& json)
    {
        // Clearing before the null test makes null an empty map, and new entries replace the old
        // ones instead of joining them.
        shape.clear(map);
        if (json.IsNull())
            return;
        for (const auto& [name, value] : json.AsObject())
            Within(name, [&] { Read(shape.insert(map, [&](ValueView key) { ReadKey(key, name); }), value); });
    }

    void ReadKey(ValueView key, const std::string& text)
    {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The text must be a number to its end: `12` becomes 12, `12a` stays text. `end` may be
        // read because a std::string ends in a null character. Keys of text type stay text even
        // when they look like numbers.
        const bool isNumber = key.shape->kind != Text && error == std::errc() && *end == '\0';
        Read(key, isNumber ? Json(number) : Json(text));
    }

    void ReadNullable(void* holder, const NullableShape& shape, const Json& json)
    {
        if (json.IsNull())
            return shape.reset(holder);
        // A record already held is read in place, so members that the document leaves out survive.
        const ValueView held = shape.get(holder);
        Read(held.address ? held : shape.emplace(holder, nullptr), json);
    }

    JsonStyle _style;
    DocumentLinks* _links;
    std::vector<JsonMisfit>* _misfits;
    std::string _path;
    std::vector<std::string> _steps;  ///< The same path, key by key, while misfits are told.
    // Borrowed from the member's shape; null while no range applies.
    const Range* _range = nullptr;
};

Json WriteEnum(ValueView value, JsonStyle style)
{
    const auto& shape = value.shape->As<EnumShape>();
    const std::int64_t number = shape.storage->get(value.address);
    return style == JsonStyle::Authored ? Json(shape.Text(number)) : Json(number);
}

Json WriteRecord(ValueView record, JsonStyle style)
{
    // Starting as an object makes a record without fields `{}` and not null.
    Json json = Json::Object();
    for (const Field& field : FieldsOf(record, style))
        if (field.value.shape->kind != Link)
            json[NameOf(field, style)] = WriteJson(field.value, style);
    return json;
}

Json WriteList(ValueView list, JsonStyle style)
{
    const auto& shape = list.shape->As<ListShape>();
    Json::Array elements;
    for (std::size_t i = 0; i < shape.size(list.address); ++i)
        elements.push_back(WriteJson({shape.at(list.address, i), &shape.element()}, style));
    return elements;
}

Json WriteMap(ValueView map, JsonStyle style)
{
    const auto& shape = map.shape->As<MapShape>();
    Json json = Json::Object();
    for (std::size_t i = 0; i < shape.size(map.address); ++i) {
        const auto [key, value] = shape.at(map.address, i);
        // Keys take the authored style whatever `style` is, so enum keys are written by name. A
        // text is used as it is, since Text would put quotes around it; the number 3 becomes `3`,
        // which ReadKey turns back.
        const Json name = WriteJson(key, JsonStyle::Authored);
        json[name.IsString() ? name.AsString() : name.Text()] = WriteJson(value, style);
    }
    return json;
}

}  // namespace

Json WriteJson(ValueView value, JsonStyle style)
{
    // An empty nullable arrives here without an address and becomes null, which ReadNullable turns
    // back into nothing.
    if (!value.address)
        return {};
    switch (value.shape->kind) {
    case Bool: return value.As<bool>();
    case Float: return value.As<float>();
    case Double: return value.As<double>();
    case Text: return value.As<std::string>();
    case Integer: return value.shape->As<IntegerShape>().get(value.address);
    case Enum: return WriteEnum(value, style);
    case Record: return WriteRecord(value, style);
    case List: return WriteList(value, style);
    case Map: return WriteMap(value, style);
    case Nullable: return WriteJson(value.shape->As<NullableShape>().get(value.address), style);
    case Link: break;
    }
    return {};
}

void ReadJson(ValueView value, const Json& json, JsonStyle style, DocumentLinks* links)
{
    Reader reader(style, links);
    try {
        // What was read before an error stays in the value. A failure at the root has no path, so
        // its message goes out alone; others begin like `field 'items.2.size':`.
        reader.Read(value, json);
    } catch (const Error& error) {
        throw reader.Path().empty() ? DataError(error.what())
                                    : DataError("field '{}': {}", reader.Path(), error.what());
    }
}

std::vector<JsonMisfit> ReadJsonLeniently(ValueView value, const Json& json, JsonStyle style)
{
    std::vector<JsonMisfit> misfits;
    Reader reader(style, nullptr, &misfits);
    try {
        reader.Read(value, json);
    } catch (const DataError& error) {
        // Only errors outside all steps get here, such as a root of the wrong kind, hence the
        // empty steps.
        misfits.push_back({{}, error.what()});
    }
    return misfits;
}

void ShapeFor<Json>::Read(Json& value, const Json& json, DocumentLinks*)
{
    // Takes the document whole, whatever its kind.
    value = json;
}

}  // namespace Corvane::Engine
