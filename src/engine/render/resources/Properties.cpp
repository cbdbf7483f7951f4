/*
 * Gives each property name a number, and keeps values and keywords under those numbers. An id is
 * an index into one table for the whole program, from which no name is removed, so ids stay valid.
 * The getters for values go through the virtual Find, so a derived class can supply what was not
 * set here.
 */
#include "engine/render/resources/Properties.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace Corvane::Engine {
namespace {

struct Names {
    // A deque, because `emplace_back` leaves its strings where they are: the keys of `indices` are
    // views of them.
    std::deque<std::string> byIndex;
    std::unordered_map<std::string_view, std::size_t> indices;
};

Names& KnownNames()
{
    static Names names;
    return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name)
{
    Names& names = KnownNames();
    auto found = names.indices.find(name);
    // Both containers grow together, so the count before the insertion is the new name's place in
    // `byIndex`.
    if (found == names.indices.end())
        found = names.indices.emplace(names.byIndex.emplace_back(name), names.indices.size()).first;
    _index = found->second;
}

const std::string& PropertyId::Name() const
{
    return KnownNames().byIndex[_index];
}

void Properties::SetKeyword(PropertyId keyword, bool isOn)
{
    // Erasing first keeps a keyword from being listed twice.
    std::erase(_keywords, keyword);
    if (isOn)
        _keywords.push_back(keyword);
}

Vector4 Properties::GetVector(PropertyId id) const
{
    const PropertyValue* value = Find(id);
    return value ? value->numbers : Vector4(0);
}

Color Properties::GetColor(PropertyId id) const
{
    const Vector4 numbers = GetVector(id);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

std::shared_ptr<Texture> Properties::GetTexture(PropertyId id) const
{
    const PropertyValue* value = Find(id);
    return value ? value->texture : nullptr;
}

bool Properties::IsKeywordOn(PropertyId keyword) const
{
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Properties::SetAuthored(PropertyId id, const Json& json)
{
    // In a material this also finds the shader's default, so [1, 0, 0, 1] becomes a colour where
    // that default is one, and otherwise a vector.
    const PropertyValue* replaced = Find(id);
    if (json.IsNumber())
        SetFloat(id, json.AsFloat());
    else if (json.IsString() ? json.AsString().starts_with('#') : replaced && replaced->isColor)
        SetColor(id, FromJson<Color>(json));
    else if (json.IsArray())
        SetVector(id, FromJson<Vector4>(json));
    else
        SetTexture(id, FromJson<std::shared_ptr<Texture>>(json));
}

Properties& ShaderGlobals()
{
    static Properties globals;
    return globals;
}

}  // namespace Corvane::Engine
