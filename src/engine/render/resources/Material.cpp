/*
 * Turns a JSON document into a material and looks its values up. StartingPoint settles the base
 * and the shader first, because ReadMember needs the shader to tell keywords from properties. The
 * members are then applied one by one, so a later one overrides an earlier one that sets the same
 * value.
 */
#include "engine/render/resources/Material.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr std::string_view DefaultShader = "CorvaneStandard";

std::shared_ptr<Material> StartingPoint(const Json& json)
{
    const Json* base = json.Find("base");
    const Json* shader = json.Find("shader");
    // The copy keeps the members read later from changing the loaded base. A "shader" beside it
    // replaces only the shader; the values from the base stay.
    auto material =
        base ? Resources::Load<Material>(base->AsString())->Copy() : std::make_shared<Material>(DefaultShader);
    if (shader)
        material->shader = Shader::Find(shader->AsString());
    return material;
}

/// The three maps that make up a surface, as the main ones or the top ones.
void SetSurface(Material& material, std::string_view prefix, const std::string& surface)
{
    // With "surface": "Rock", `_Albedo` gets the texture Rock_Albedo; as "topSurface" it would go
    // to `_TopAlbedo`.
    for (const std::string_view map : {"Albedo", "Normal", "Mask"})
        material.SetTexture(fmt::format("{}{}", prefix, map),
                            Resources::Load<Texture>(fmt::format("{}_{}", surface, map)));
}

void ReadMember(Material& material, const std::string& key, const Json& value)
{
    const Shader& shader = *material.shader;
    // A shader that failed to load has an empty source and no defaults, so an unknown key is let
    // pass instead of being blamed on the material.
    const bool isShaderSound = !shader.source.empty();
    if (key == "surface" || key == "topSurface")
        SetSurface(material, key == "surface" ? "_" : "_Top", value.AsString());
    else if (value.IsBool() && std::ranges::count(shader.keywords, PropertyId(key)) > 0)
        material.SetKeyword(key, value.AsBool());
    else if (shader.defaults.Find(key))
        material.SetAuthored(key, value);
    else if (key != "base" && key != "shader" && isShaderSound)
        throw DataError("the shader '{}' has no such property or keyword", shader.name);
}

}  // namespace

std::shared_ptr<Material> Material::LoadResource(const std::string& path)
{
    const Json json = Resources::ReadJson(path);
    try {
        std::shared_ptr<Material> material = FromDocument(json);
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole path is the
        // name.
        material->name = path.substr(path.rfind('/') + 1);
        return material;
    } catch (const Error& error) {
        throw DataError("{}.json: {}", path, error.what());
    }
}

std::shared_ptr<Material> Material::FromDocument(const Json& json)
{
    std::shared_ptr<Material> material = StartingPoint(json);
    for (const auto& [key, value] : json.AsObject()) {
        try {
            ReadMember(*material, key, value);
        } catch (const Error& error) {
            throw DataError("{}: {}", key, error.what());
        }
    }
    return material;
}

const PropertyValue* Material::Find(PropertyId id) const
{
    // The getters and SetAuthored of `Properties` call this override, so they see the shader's
    // defaults too.
    const PropertyValue* own = Properties::Find(id);
    return own ? own : Require(shader).defaults.Find(id);
}

bool Material::IsTransparent() const
{
    // Static, so that the names are looked up only once.
    static const PropertyId surfaceType("_SurfaceType"), albedoColor("_AlbedoColor"), dither("_DITHER");
    const PropertyValue* color = Find(albedoColor);
    return GetFloat(surfaceType) != 0 || (color && color->numbers.a < 1 && !IsKeywordOn(dither));
}

}  // namespace Corvane::Engine
