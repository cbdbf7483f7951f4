#pragma once

#include "engine/host/Host.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Texture.h"

namespace Corvane::Engine {

/// A texture on the graphics card. Colours stay in sRGB there and the shaders decode them, so one copy serves the
/// scene and the overlay.
struct GpuTexture {
    GlName name;

    GpuTexture() = default;
    explicit GpuTexture(const Texture& texture);
};

enum class TargetFormat {
    Bytes,
    Light,  ///< Linear, and beyond 1 where the card can do that.
    LightWithDepth,
    Depth,  ///< To be sampled as a shadow map.
};

/// Something to draw into and then to read as a texture. A default one is the screen.
class RenderTarget {
public:
    explicit RenderTarget(ScreenSize screenSize = {0, 0}) : _size(screenSize) {}

    /// Makes it anew, unless it has that size already.
    void Reserve(ScreenSize size, TargetFormat format);
    /// Also tests against, and may write to, the depth of `other`, which has the same size and a depth.
    void ShareDepth(const RenderTarget& other);
    void Bind() const;
    /// Opaque.
    Image Read() const;

    ScreenSize Size() const { return _size; }
    unsigned TextureName() const { return _texture; }
    /// Of a `LightWithDepth` target.
    unsigned DepthName() const { return _depth; }

private:
    ScreenSize _size;
    GlName _framebuffer, _texture, _depth;
    unsigned _sharedDepth = 0;
};

}  // namespace Corvane::Engine
