/*
 * Turns GLSL files into linked programs and sets their uniforms by id. `Compile` puts the keywords
 * and the prelude ahead of the file's text, and the constructor builds both stages from that one
 * text, then lists the uniforms the linker kept. The setters look ids up in that list, so an id
 * the program lacks is passed over. Apart from the lookup, they act on whichever program is in
 * use, so `Use` must come first.
 */
#include "engine/render/gl/Program.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int DeepestInclude = 8;
constexpr int LongestMessage = 2000;

// Relies on the position alone, at location 0 like `PositionSlot`, so it can draw meshes and
// streams alike.
constexpr std::string_view PlaceholderSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorldToClip, uModel;
void main() { gl_Position = uWorldToClip * uModel * vec4(aPosition, 1); }
#else
out mediump vec4 oColor;
void main() { oColor = vec4(1, 0, 1, 1); }
#endif
)";

/// With each line `#include "Name"` replaced by that file.
std::string ReadSource(std::string_view name, int depth = 0)
{
    // The first file has depth 0, so nine files may nest and the tenth throws. A cycle is thus
    // caught by its depth, not by comparing names.
    if (depth > DeepestInclude)
        throw DataError("{}.glsl includes itself", name);
    constexpr std::string_view Directive = "#include \"";
    std::string text = Resources::ReadFile(fmt::format("Shaders/{}", name), ".glsl");
    // Each search starts again from the top. The inserted text has had its own includes replaced
    // already, so the loop ends when no directive is left.
    for (std::size_t at; (at = text.find(Directive)) != std::string::npos;) {
        const std::size_t first = at + Directive.size();
        const std::size_t length = text.find('"', first) - first;
        text.replace(at, Directive.size() + length + 1, ReadSource(text.substr(first, length), depth + 1));
    }
    return text;
}

// Shaders and programs have separate query functions of the same form, so the caller passes the
// pair that fits `name`.
void Check(GLuint name, GLenum status, auto getStatus, auto getLog)
{
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (succeeded)
        return;
    char message[LongestMessage] = "";
    getLog(name, sizeof message, nullptr, message);
    throw DataError(message);
}

GlName CompileStage(GLenum stage, std::string_view header, std::string_view body)
{
    // GLSL ES wants `#version` before everything else, so the keywords can only follow it. One
    // body serves both stages, which tell themselves apart by `VERTEX` or `FRAGMENT`.
    const std::string text = fmt::format("#version 300 es\n#define {}\n{}{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", header, body);
    const char* characters = text.c_str();
    GlName shader = GlName::NewShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

Program Program::Compile(const std::string& source, std::span<const PropertyId> keywords)
{
    std::string header;
    for (const PropertyId keyword : keywords)
        header += fmt::format("#define {}\n", keyword.Name());
    // The keywords come before the prelude, so its own conditions can see them too.
    return {header + ReadSource("Prelude"), ReadSource(source)};
}

Program Program::Placeholder()
{
    Program program("", PlaceholderSource);
    // Can be set at once, because the constructor leaves the program in use.
    program.Set(Uniforms::WorldToClip, Matrix4());
    program.Set(Uniforms::Model, Matrix4());
    return program;
}

Program::Program(std::string_view header, std::string_view body) : _name(GlName::NewProgram())
{
    // The shader's `GlName` dies at the end of this statement, but OpenGL keeps an attached shader
    // until the program lets go of it.
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
        glAttachShader(_name, CompileStage(stage, header, body));
    glLinkProgram(_name);
    Check(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // Needed before the loop, since `glUniform1i` writes to the program in use.
    Use();

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (int index = 0, units = 0; index < count; ++index) {
        char name[128] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, sizeof name, nullptr, &elements, &type, name);
        const std::string_view whole = name;
        // OpenGL reports an array as `uName[0]`. The id is cut to `uName`, while the location is
        // that of the first element, from which a whole array can be set.
        Uniform uniform{whole.substr(0, whole.find('[')), glGetUniformLocation(_name, name), type};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // Samplers are numbered from 0 in the order they are listed, and keep that unit for
            // the program's life. `SetTexture` only has to bind to it.
            uniform.textureUnit = units++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        _uniforms.push_back(uniform);
    }
}

void Program::Use() const
{
    glUseProgram(_name);
}

// Values arrive as four floats each, and a smaller uniform takes the leading ones: a `vec2` given
// (3, 4, 0, 0) gets (3, 4). Only `vec4` uniforms take more than one value. Other types are left
// alone. `values` must not be empty.
void Program::Set(const Uniform& uniform, std::span<const Vector4> values)
{
    const float* numbers = &values[0].x;
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, static_cast<GLsizei>(values.size()), numbers);
    }
}

void Program::Set(PropertyId id, std::span<const Vector4> values) const
{
    if (const Uniform* uniform = Find(id))
        Set(*uniform, values);
}

void Program::Set(PropertyId id, const Matrix4& matrix) const
{
    if (const Uniform* uniform = Find(id))
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &matrix[0].x);
}

// The id must name a sampler, as other uniforms have no unit. The sampler object overrides the
// texture's own filter and wrap for as long as it stays bound to the unit.
void Program::SetTexture(PropertyId id, unsigned texture, unsigned sampler) const
{
    if (const Uniform* uniform = Find(id)) {
        glActiveTexture(GL_TEXTURE0 + uniform->textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(uniform->textureUnit, sampler);
    }
}

const Program::Uniform* Program::Find(PropertyId id) const
{
    const auto found = std::ranges::find(_uniforms, id, &Uniform::id);
    return found == _uniforms.end() ? nullptr : &*found;
}

}  // namespace Corvane::Engine
