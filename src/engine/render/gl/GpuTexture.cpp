/*
 * Uploads images as textures and makes framebuffers whose attachments can be sampled later. Both
 * start from `NewBoundTexture`, which leaves the new texture bound, so the storage and parameter
 * calls that follow apply to it. What the card can do with half floats decides whether float
 * images get mipmaps and whether light targets hold more than bytes. A `RenderTarget` must be
 * reserved before it is bound, unless it stands for the screen.
 */
#include "engine/render/gl/GpuTexture.h"

#include <epoxy/gl.h>
#include <glm/exponential.hpp>

namespace Corvane::Engine {
namespace {

GlName NewBoundTexture()
{
    // A unit that no shader uses, so that an upload never disturbs the textures of the next drawing.
    constexpr int UploadUnit = 15;
    GlName texture = GlName::NewTexture();
    glActiveTexture(GL_TEXTURE0 + UploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    return texture;
}

void Upload(const Image& image, GLint stored, GLenum channels, GLenum type)
{
    // Rows are packed without padding. With OpenGL's default alignment of 4, a one-channel row of
    // 5 pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, image.Width(), image.Height(), 0, channels, type, image.Bytes().data());
}

Image EncodedAsSrgb(Image image)
{
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color light = image.GetPixel(x, y);
            // Negative light is cut to 0, as a power of it is undefined. Light of 0.5 becomes
            // about 0.73, and 4 becomes about 1.88, so the result may still exceed 1.
            const Vector3 encoded = glm::pow(glm::max(Vector3(light.r, light.g, light.b), 0.0f), Vector3(1 / 2.2f));
            image.SetPixel(x, y, {encoded.r, encoded.g, encoded.b, light.a});
        }
    }
    return image;
}

// OpenGL ES 3.0 itself can sample `GL_RGBA16F` but not draw into it; either extension adds that.
bool HasHalfFloatTargets()
{
    return epoxy_has_gl_extension("GL_EXT_color_buffer_half_float") ||
           epoxy_has_gl_extension("GL_EXT_color_buffer_float");
}

GlName Attach(GLenum attachment, GLenum format, ScreenSize size)
{
    GlName texture = NewBoundTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture) : name(NewBoundTexture())
{
    const Image& image = texture.Pixels();
    switch (image.Format()) {
    case PixelFormat::Rgba8: Upload(image, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE); break;
    case PixelFormat::RgbaFloat:
        Upload(texture.isLinear ? image : EncodedAsSrgb(image), GL_RGBA16F, GL_RGBA, GL_FLOAT);
        break;
    case PixelFormat::Alpha8:
        Upload(image, GL_R8, GL_RED, GL_UNSIGNED_BYTE);
        // The single channel is stored as red. Shaders read it as white with that value for alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        break;
    }
    // Generating mipmaps needs a format that can be drawn into, which half floats are only with an
    // extension. Otherwise the top level is limited to 0, or a sampler that wants mipmaps would
    // find the texture incomplete.
    if (texture.hasMipMaps && (image.Format() != PixelFormat::RgbaFloat || HasHalfFloatTargets()))
        glGenerateMipmap(GL_TEXTURE_2D);
    else
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

void RenderTarget::Reserve(ScreenSize size, TargetFormat format)
{
    // Only the size is compared, so asking for another format at the same size changes nothing.
    if (size == _size)
        return;
    _size = size;
    // The new framebuffer has no depth attached yet. Without this reset, `ShareDepth` could take
    // the old attachment for a current one and skip its work.
    _sharedDepth = 0;
    _framebuffer = GlName::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (format == TargetFormat::Depth) {
        _texture = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size);
        // Acts on the texture that `Attach` left bound. Sampling then compares a reference depth
        // with the stored one instead of returning the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        const bool isLight = format != TargetFormat::Bytes && HasHalfFloatTargets();
        _texture = Attach(GL_COLOR_ATTACHMENT0, isLight ? GL_RGBA16F : GL_RGBA8, size);
    }
    if (format == TargetFormat::LightWithDepth) {
        _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);  // Depth cannot be filtered without a comparison.
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Forgetting the size makes the next `Reserve` try again rather than return early with an
        // unusable framebuffer.
        _size = {0, 0};
        throw Error("The graphics card cannot draw a picture of {} by {} pixels", size.width, size.height);
    }
}

void RenderTarget::ShareDepth(const RenderTarget& other)
{
    // Attaches only when the other's depth texture has changed. The texture stays owned by
    // `other`, so `other` must outlive its use here.
    if (_sharedDepth == other._depth)
        return;
    _sharedDepth = other._depth;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _sharedDepth, 0);
}

void RenderTarget::Bind() const
{
    // A target that was never reserved has the name 0, which is the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.width, _size.height);
}

Image RenderTarget::Read() const
{
    Image image(_size.width, _size.height);
    Bind();
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
    for (std::size_t alpha = 3; alpha < image.Bytes().size(); alpha += 4)
        image.Bytes()[alpha] = 255;
    return image;
}

}  // namespace Corvane::Engine
