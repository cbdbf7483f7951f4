/*
 * Puts materials, textures and fixed-function state into OpenGL ES. Use picks or compiles the
 * program for a material's keywords and fills its uniforms; the caller then sets blending, depth,
 * faces and clip, and draws. Programs are kept by shader name and keyword bits, and samplers are
 * made once for each filter and wrap. GL state outlasts a call, so what one pass sets holds for
 * the next until changed. A GL context must be current throughout.
 */
#include "engine/render/gl/Device.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

namespace Corvane::Engine {
namespace {

constexpr std::size_t MostKeywords = 32;

const PropertyId Albedo("_Albedo"), Normal("_Normal"), Mask("_Mask"), Mapped("MAPPED");
const std::pair<PropertyId, PropertyId> TopMaps[] = {
    {"_TopAlbedo", Albedo}, {"_TopNormal", Normal}, {"_TopMask", Mask}};

Texture PlainTexture(Color color)
{
    Image image(1, 1);
    image.Fill(color);
    return Texture(image);
}

GlName NewSampler(TextureFilter filter, Wrap wrap)
{
    // Indexed by the filter, so the order must follow TextureFilter. All three read mipmaps, and
    // GL samples a texture as black if its chain of them is incomplete. Enlarging uses no mipmaps,
    // hence just two choices below.
    constexpr GLint Shrinking[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    GlName sampler = GlName::NewSampler();
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, At(Shrinking, filter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return sampler;
}

void Switch(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

// Bit i stands for the shader's keyword i: with the first and third on, the result is 1 + 4 = 5.
// Keywords past the 32nd have no bit and stay off. MAPPED is not looked up but follows from the
// material having one of the three main maps.
std::uint32_t KeywordBits(const Material& material, const Properties& pass)
{
    const Shader& shader = *material.shader;
    const auto isOn = [&](PropertyId keyword) {
        if (keyword == Mapped)
            return material.GetTexture(Albedo) || material.GetTexture(Normal) || material.GetTexture(Mask);
        return pass.IsKeywordOn(keyword) || material.IsKeywordOn(keyword) || shader.defaults.IsKeywordOn(keyword) ||
               ShaderGlobals().IsKeywordOn(keyword);
    };
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < std::min(shader.keywords.size(), MostKeywords); ++i)
        bits |= std::uint32_t{isOn(shader.keywords[i])} << i;
    return bits;
}

// The nearest value wins: the pass, then the material, then the globals, then the shader's
// defaults. Null means that none of them has it.
const PropertyValue* Resolve(PropertyId id, const Material& material, const Properties& pass)
{
    const PropertyValue* value = pass.Find(id);
    value = value ? value : material.Properties::Find(id);
    value = value ? value : ShaderGlobals().Find(id);
    return value ? value : material.shader->defaults.Find(id);
}

Vector4 ShaderNumbers(const PropertyValue& value)
{
    if (!value.isColor)
        return value.numbers;
    // Colours are made linear only here, on their way to the shader; other numbers pass unchanged.
    const Color linear = Color{value.numbers.r, value.numbers.g, value.numbers.b, value.numbers.a}.Linear();
    return {linear.r, linear.g, linear.b, linear.a};
}

}  // namespace

Device::Device()
    : _cover(Mesh{.vertices{{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .subMeshes{{0, 1, 2}}}),
      _white(PlainTexture(Color::White)), _flatNormal(PlainTexture({0.5f, 0.5f, 1}))
{
    for (int filter = 0; filter < std::ssize(_samplers); ++filter)
        for (int wrap = 0; wrap < std::ssize(_samplers[filter]); ++wrap)
            _samplers[filter][wrap] = NewSampler(TextureFilter{filter}, Wrap{wrap});
    // A surface drawn again at the same depth still passes.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::DropOrphans()
{
    _meshes.DropOrphans();
    _textures.DropOrphans();
}

const Program& Device::Use(const Material& material, const Properties& pass)
{
    const Program& program = Variant(Require(material.shader), KeywordBits(material, pass));
    // Uniforms go to the program in use, so this comes before the loop. A uniform with no value
    // anywhere is passed over and keeps what the program last held.
    program.Use();
    for (const Program::Uniform& uniform : program.Uniforms()) {
        const PropertyValue* value = Resolve(uniform.id, material, pass);
        if (value && uniform.textureUnit >= 0) {
            SetTexture(program, uniform.id, value->texture ? *value->texture : StandIn(material, uniform.id),
                       Wrap::Repeat);
        } else if (value) {
            const Vector4 numbers = ShaderNumbers(*value);
            Program::Set(uniform, {&numbers, 1});
        }
    }
    return program;
}

const Program& Device::Use(const std::string& source)
{
    // No material here, so no keywords and no uniforms; the caller sets what the program needs.
    const Program& program = Variant({.name = source + ".glsl", .source = source}, 0);
    program.Use();
    return program;
}

void Device::SetTexture(const Program& program, PropertyId id, const Texture& texture, Wrap wrap)
{
    const GlName& sampler = At(At(_samplers, texture.filter, "filter"), wrap);
    program.SetTexture(id, _textures.Get(texture.Stamp(), texture).name, sampler);
}

void Device::SetState(Blending blending, DepthUse depth)
{
    Switch(GL_BLEND, blending != Blending::None);
    if (blending == Blending::OverKeepingAlpha)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != DepthUse::None);
    glDepthMask(depth == DepthUse::TestAndWrite);
}

void Device::SetFaces(Faces faces)
{
    Switch(GL_CULL_FACE, faces != Faces::Both);
    // Mirroring reverses the winding of each triangle, so the front is then the other way round.
    glFrontFace(faces == Faces::FrontOfMirrored ? GL_CCW : GL_CW);  // Space is left-handed.
}

void Device::SetClip(std::optional<PixelRect> clip)
{
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // The maximum is exclusive. GL refuses a negative size and would keep the old rectangle; a
        // clip from 10 to 4 becomes 0 wide and lets nothing through.
        const glm::ivec2 size = glm::max(clip->max - clip->min, 0);
        glScissor(clip->min.x, clip->min.y, size.x, size.y);
    }
}

void Device::SetDepthBias(bool isOn)
{
    Switch(GL_POLYGON_OFFSET_FILL, isOn);
    // Positive values push depth away from the viewer, by the slope of the surface and by a
    // constant.
    glPolygonOffset(1.5f, 4);
}

void Device::Clear(bool isDepthToo)
{
    // glClear obeys both the scissor and the depth mask, so a clip or mask left from an earlier
    // pass would spare part of the target. Afterwards the clip is off and depth writing on.
    SetClip(std::nullopt);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (isDepthToo ? GL_DEPTH_BUFFER_BIT : 0));
}

void Device::Finish()
{
    glFinish();
}

// Runs the program in use over the whole target, so call Use and set its inputs first. A clip that
// is set still applies.
void Device::Fill(const RenderTarget& target, Blending blending)
{
    target.Bind();
    SetState(blending, DepthUse::None);
    SetFaces(Faces::Both);
    _cover.Draw(0, 1);
}

const Program& Device::Variant(const Shader& shader, std::uint32_t keywordBits)
{
    auto& variants = _programs[shader.name];
    if (const auto found = variants.find(keywordBits); found != variants.end())
        return found->second;

    std::vector<PropertyId> keywords;
    // Undoes KeywordBits: 5 gives keywords 0 and 2. A bit may be set only where the shader has
    // such a keyword.
    for (std::size_t i = 0; i < MostKeywords; ++i)
        if (keywordBits >> i & 1)
            keywords.push_back(shader.keywords[i]);
    try {
        if (!shader.source.empty())
            return variants.emplace(keywordBits, Program::Compile(shader.source, keywords)).first->second;
    } catch (const DataError& error) {
        // Each source is reported once, however many of its variants fail.
        if (_brokenSources.insert(shader.source).second)
            Log::Error("The shader 'Shaders/{}' cannot be compiled: {}", shader.source, error.what());
    }
    // The placeholder is stored like a real program, so a broken variant is not compiled again at
    // each use.
    return variants.emplace(keywordBits, Program::Placeholder()).first->second;
}

const Texture& Device::StandIn(const Material& material, PropertyId id) const
{
    for (const auto& [top, main] : TopMaps)
        if (id == top)
            return material.GetTexture(main) ? *material.GetTexture(main) : StandIn(material, main);
    return id == Normal ? _flatNormal : _white;
}

}  // namespace Corvane::Engine
