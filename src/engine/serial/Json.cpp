/*
 * Holds a JSON value, hands it out by kind and writes it as text. `_kind` says which field counts:
 * `_integer` serves booleans too, `_real` serves both float kinds, and containers own their
 * children by value. The As methods check through Expect, while the Edit methods let a null become
 * a container, which is how operator[] can build a document from nothing. Text recurses through
 * Write.
 */
#include "engine/serial/Json.h"

#include "engine/core/NumberText.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

void WriteString(std::string& text, std::string_view value)
{
    constexpr std::string_view Special = "\"\\\n\r\t";
    constexpr std::string_view Escaped = "\"\\nrt";
    text += '"';
    // Bytes of 0x80 and above pass unchanged; without the cast to unsigned they could count as
    // negative and be taken for control characters.
    for (const char character : value) {
        if (const std::size_t index = Special.find(character); index != std::string_view::npos)
            text += {'\\', Escaped[index]};
        else if (static_cast<unsigned char>(character) < ' ')
            text += fmt::format("\\u{:04x}", static_cast<int>(character));
        else
            text += character;
    }
    text += '"';
}

void WriteReal(std::string& text, auto value)
{
    const std::string digits = NumberText::RoundTrip(value);
    // JSON has no number for NaN or the infinities, so they become texts. Finite digits without a
    // point or exponent gain `.0`: `3` is written `3.0`, which keeps it apart from the integer 3.
    if (!std::isfinite(value))
        WriteString(text, digits);
    else
        text += digits.find_first_of(".E") == std::string::npos ? digits + ".0" : digits;
}

}  // namespace

Json::Json(std::string_view text) : Json(std::string(text)) {}
// Without this overload a literal would become a boolean, as the built-in conversion from pointer
// to bool wins over one to a string class. The pointer must not be null.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string text) : _kind(Kind::String), _string(std::move(text)) {}
Json::Json(Array elements) : _kind(Kind::Array), _elements(std::move(elements)) {}
Json::Json(Object members) : _kind(Kind::Object), _members(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::string Json::Text(Layout layout) const
{
    std::string text;
    Write(text, layout, 0);
    return text;
}

bool Json::AsBool() const
{
    Expect(IsBool(), "true or false");
    return _integer != 0;
}

std::int64_t Json::AsInteger() const
{
    // 3.0 gives 3, while 3.5, NaN and infinity are refused, and so is a real from 2^53 on, where a
    // double no longer holds every whole number.
    Expect(IsInteger() || (IsNumber() && _real == std::floor(_real) && std::abs(_real) < 0x1p53), "a whole number");
    return IsInteger() ? _integer : static_cast<std::int64_t>(_real);
}

double Json::AsDouble() const
{
    // Only these three texts count as numbers; `1.5` in quotes throws.
    if (_string == "NaN" || _string == "Infinity" || _string == "-Infinity")
        return std::stod(_string);
    Expect(IsNumber(), "a number");
    return IsInteger() ? static_cast<double>(_integer) : _real;
}

const std::string& Json::AsString() const
{
    Expect(IsString(), "a text");
    return _string;
}

const Json::Array& Json::AsArray() const
{
    Expect(IsArray(), "a list");
    return _elements;
}

const Json::Object& Json::AsObject() const
{
    Expect(IsObject(), "an object");
    return _members;
}

Json::Array& Json::EditArray()
{
    Expect(IsArray() || IsNull(), "a list");
    _kind = Kind::Array;
    return _elements;
}

Json::Object& Json::EditObject()
{
    Expect(IsObject() || IsNull(), "an object");
    _kind = Kind::Object;
    return _members;
}

const Json* Json::Find(std::string_view key) const
{
    return _members.Find(key);
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* value = AsObject().Find(key))
        return *value;
    throw DataError("'{}' is missing", key);
}

Json& Json::operator[](std::string_view key)
{
    return EditObject()[std::string(key)];
}

// With `{a: 1, b: {c: 2}}`, the patch `{a: null, b: {d: 3}}` leaves `{b: {c: 2, d: 3}}`. A new key
// starts as null and so takes the patch's value whole.
void Json::Merge(const Json& patch)
{
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const auto& [key, value] : patch._members) {
        if (value.IsNull())
            _members.Remove(key);
        else
            _members[key].Merge(value);
    }
}

void Json::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        throw DataError("expected {}, found {:.40}", what, Text());
}

void Json::Write(std::string& text, Layout layout, int depth) const
{
    const bool indented = layout == Layout::Indented;
    const auto breakLine = [&](int level) {
        if (indented)
            text.append("\n").append(2 * level, ' ');
    };
    const auto writeAll = [&](std::string_view brackets, const auto& items, const auto& writeItem) {
        text += brackets[0];
        for (bool first = true; const auto& item : items) {
            text += std::exchange(first, false) ? "" : ",";
            breakLine(depth + 1);
            writeItem(item);
        }
        // An empty container stays on one line, as `[]`.
        if (!items.empty())
            breakLine(depth);
        text += brackets[1];
    };

    switch (_kind) {
    case Kind::Null: text += "null"; break;
    case Kind::Bool: text += _integer ? "true" : "false"; break;
    case Kind::Integer: text += std::to_string(_integer); break;
    // Narrowed first, so the digits are those of the float and not of the wider double that holds
    // it.
    case Kind::Float: WriteReal(text, AsFloat()); break;
    case Kind::Double: WriteReal(text, _real); break;
    case Kind::String: WriteString(text, _string); break;
    case Kind::Array:
        writeAll("[]", _elements, [&](const Json& element) { element.Write(text, layout, depth + 1); });
        break;
    case Kind::Object:
        writeAll("{}", _members, [&](const Object::Entry& member) {
            WriteString(text, member.first);
            text += indented ? ": " : ":";
            member.second.Write(text, layout, depth + 1);
        });
        break;
    }
}

}  // namespace Corvane::Engine
