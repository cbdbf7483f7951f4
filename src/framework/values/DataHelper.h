#pragma once

#include "engine/core/Log.h"
#include "engine/serial/JsonForm.h"
#include "engine/serial/shapes/KnownTypes.h"
#include "framework/values/Values.h"

#include <span>

/// Records as compact JSON: only the keyed members of named contracts, under their keys.
namespace Corvane::Tumbra2::DataHelper {

using Engine::KnownTypes;

template <class T>
std::string ToJson(const T& data, KnownTypes = {})
{
    return Engine::ToJson(data, JsonStyle::Keys).Text();
}

/// Throws `DataError`.
template <class T>
T FromJson(std::string_view json)
{
    return Engine::FromJson<T>(Json::Parse(json), JsonStyle::Keys);
}

/// Logs a failure, and answers the default value.
template <class T>
T FromJson(std::string_view json, KnownTypes)
{
    try {
        return FromJson<T>(json);
    } catch (const Error& error) {
        Log::Error("Error while deserializing: {}", error.what());
        return {};
    }
}

template <class E>
std::string ToCommaSeparatedString(const std::vector<E>& enumValues)
{
    std::string text;
    for (const E value : enumValues)
        text += (text.empty() ? "" : ",") + EnumName(value);
    return text;
}

inline std::vector<Float2> ToFloat2Array(std::span<const Vector2> vectors)
{
    return {vectors.begin(), vectors.end()};
}

inline std::vector<Vector2> ToVector2Array(std::span<const Float2> records)
{
    return {records.begin(), records.end()};
}

}  // namespace Corvane::Tumbra2::DataHelper
