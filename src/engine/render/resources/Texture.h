#pragma once

#include "engine/render/resources/ChangeStamp.h"
#include "engine/render/resources/Image.h"
#include "engine/scene/Resources.h"

namespace Corvane::Engine {

enum class TextureFilter { Point, Bilinear, Trilinear };

/// An image that can be drawn with. It reaches the graphics card when it is first drawn, and again after a change.
class Texture {
public:
    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    bool hasMipMaps = false;
    bool isLinear = false;  ///< It holds data, such as normals, rather than colours.

    explicit Texture(Image image) : _image(std::move(image)) {}

    /// A PNG or OpenEXR file, with mip maps. It is decoded when its pixels are first asked for.
    /// A file that is missing or damaged is logged, and gives a magenta chequer.
    static std::shared_ptr<Texture> LoadResource(const std::string& path);
    /// `{"name": "..."}` is a black texture for something to paint on, shared by all that give this name.
    static std::shared_ptr<Texture> FromDocument(const Json& json);

    int Width() const { return Pixels().Width(); }
    int Height() const { return Pixels().Height(); }
    const Image& Pixels() const;
    /// For changing or replacing the image. Ask again for each change.
    Image& EditPixels();

    const ChangeStamp& Stamp() const { return _stamp; }

private:
    mutable Image _image;
    mutable std::string_view _unreadExtension;
    ChangeStamp _stamp;
};

}  // namespace Corvane::Engine
