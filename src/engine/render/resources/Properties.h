#pragma once

#include "engine/render/resources/Texture.h"

namespace Corvane::Engine {

/// The name of a shader's property or keyword, as a number. Making one is a look-up; keep it where that is frequent.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    std::size_t _index;
};

struct PropertyValue {
    Vector4 numbers;       ///< A float is the first.
    bool isColor = false;  ///< The shader gets it in linear light.
    std::shared_ptr<Texture> texture;
};

/// Values and keywords by name. What has not been set reads as 0 or null.
class Properties {
public:
    virtual ~Properties() = default;

    void SetFloat(PropertyId id, float value) { _values[id] = {Vector4(value, 0, 0, 0)}; }
    void SetVector(PropertyId id, Vector4 value) { _values[id] = {value}; }
    void SetColor(PropertyId id, Color value) { _values[id] = {{value.r, value.g, value.b, value.a}, true}; }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { _values[id] = {{}, false, std::move(texture)}; }
    void SetKeyword(PropertyId keyword, bool isOn);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    bool IsKeywordOn(PropertyId keyword) const;

    /// Null when it has no value.
    virtual const PropertyValue* Find(PropertyId id) const { return _values.Find(id); }

    /// A number, a list of numbers, "#rrggbb", or the path of a texture. A list is a colour where it replaces one.
    void SetAuthored(PropertyId id, const Json& json);

private:
    OrderedMap<PropertyId, PropertyValue> _values;
    std::vector<PropertyId> _keywords;
};

/// What every shader reads where its material says nothing. They outlast scenes.
Properties& ShaderGlobals();

}  // namespace Corvane::Engine
