#pragma once

#include "engine/serial/Contract.h"
#include "engine/serial/Json.h"

namespace Corvane::Engine {

enum class JsonStyle {
    /// Content. Members go by their names in the code, an unknown one is a mistake, shorthands count, and a record
    /// may be a list of its first members.
    Authored,
    /// Members go by their names in the code; unknown ones are passed over.
    Fields,
    /// Only the keyed members of named contracts, under their keys; unknown ones are passed over.
    Keys,
};

/// Enumeration values are written as numbers, except as the keys of a map and in the authored style.
Json WriteJson(ValueView value, JsonStyle style);

/// Reads over what `value` holds: a member that `json` lacks keeps its value. Throws `DataError`, naming the field.
void ReadJson(ValueView value, const Json& json, JsonStyle style = JsonStyle::Authored, DocumentLinks* links = nullptr);

/// A value of a document that does not fit the member it is read into.
struct JsonMisfit {
    std::vector<std::string> path;  ///< The keys from the top down to it; none for the document itself.
    std::string problem;
};

/// As `ReadJson`, but a value that does not fit is passed over, so that it costs only itself: its member keeps what it
/// held, and an entry of a map whose key does not fit is left out.
std::vector<JsonMisfit> ReadJsonLeniently(ValueView value, const Json& json, JsonStyle style);

template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Authored)
{
    return WriteJson(ViewOf(value), style);
}

template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Authored)
{
    T value{};
    ReadJson(ViewOf(value), json, style);
    return value;
}

}  // namespace Corvane::Engine
