#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Properties.h"

namespace Corvane::Engine {

/// One GLSL file of content/Shaders, compiled with some of its keywords on. Setting what it does not use does nothing.
/// It must be in use when something is set.
class Program {
public:
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        int textureUnit = -1;  ///< For a sampler.
    };

    /// Throws `DataError` with what the compiler said.
    static Program Compile(const std::string& source, std::span<const PropertyId> keywords);
    /// Plain magenta, and in need of no file.
    static Program Placeholder();

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

    static void Set(const Uniform& uniform, std::span<const Vector4> values);
    void Set(PropertyId id, std::span<const Vector4> values) const;
    void Set(PropertyId id, Vector4 value) const { Set(id, {&value, 1}); }
    void Set(PropertyId id, const Matrix4& matrix) const;
    /// Sampler 0 stands for the texture's own filter.
    void SetTexture(PropertyId id, unsigned texture, unsigned sampler = 0) const;

private:
    Program(std::string_view header, std::string_view body);
    const Uniform* Find(PropertyId id) const;

    GlName _name;
    std::vector<Uniform> _uniforms;
};

/// The uniforms that are set for each drawing.
namespace Uniforms {
inline const PropertyId Model("uModel");
inline const PropertyId WorldToClip("uWorldToClip");
}  // namespace Uniforms

}  // namespace Corvane::Engine
