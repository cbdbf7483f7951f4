#pragma once

#include "engine/core/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {

/// A JSON value. An object keeps its keys in order. Asking for what a value is not throws `DataError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;
    enum class Layout { Compact, Indented };

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(std::integral auto value) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(value)) {}
    Json(float value) : _kind(Kind::Float), _real(value) {}
    Json(double value) : _kind(Kind::Double), _real(value) {}
    Json(std::string_view text);
    Json(const char* text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws `DataError` with the line and column of a mistake.
    static Json Parse(std::string_view text);
    std::string Text(Layout layout = Layout::Compact) const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || _kind == Kind::Float || _kind == Kind::Double; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    /// A null becomes an empty array or object.
    Array& EditArray();
    Object& EditObject();

    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    const Json& At(std::string_view key) const;
    /// Adds the key when it is absent.
    Json& operator[](std::string_view key);

    /// Lays `patch` over this value: objects merge key by key, a null removes its key, anything else replaces.
    void Merge(const Json& patch);

private:
    enum class Kind { Null, Bool, Integer, Float, Double, String, Array, Object };

    void Expect(bool holds, std::string_view what) const;
    void Write(std::string& text, Layout layout, int depth) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    Array _elements;
    Object _members;
};

}  // namespace Corvane::Engine
