#pragma once

#include "engine/render/resources/Shader.h"

namespace Corvane::Engine {

/// A shader with values. A property that has not been set reads as the shader's default.
class Material final : public Properties {
public:
    std::string name;
    std::shared_ptr<Shader> shader;

    explicit Material(std::shared_ptr<Shader> itsShader) : shader(std::move(itsShader)) {}
    explicit Material(std::string_view shaderName) : shader(Shader::Find(shaderName)) {}

    /// See docs/picture.md. Throws `DataError`.
    static std::shared_ptr<Material> LoadResource(const std::string& path);
    static std::shared_ptr<Material> FromDocument(const Json& json);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    const PropertyValue* Find(PropertyId id) const override;

    /// Its "_SurfaceType" is 1, or its "_AlbedoColor" lets light through and it does not dither.
    bool IsTransparent() const;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

}  // namespace Corvane::Engine
