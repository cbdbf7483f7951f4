/*
 * Puts off decoding an image file until its pixels are wanted. Loading a path just finds which
 * extension exists and keeps it in `_unreadExtension`. The first call of `Pixels`, which the size
 * getters and `EditPixels` go through, decodes the file in place of the chequer.
 */
#include "engine/render/resources/Texture.h"

#include "engine/core/Log.h"

namespace Corvane::Engine {
namespace {

Image Placeholder()
{
    constexpr int Side = 8;
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            image.SetPixel(x, y, (x < Side / 2) == (y < Side / 2) ? Color{1, 0, 1} : Color{0.3f, 0, 0.3f});
    return image;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path)
{
    auto texture = std::make_shared<Texture>(Placeholder());
    texture->name = path;
    texture->hasMipMaps = true;
    texture->filter = TextureFilter::Trilinear;
    // The later match wins, so the PNG is read where both files exist.
    for (const std::string_view extension : {".exr", ".png"})
        if (Resources::Locate(path, extension))
            texture->_unreadExtension = extension;
    if (texture->_unreadExtension.empty()) {
        const std::string asker = Resources::AskerText();
        Log::Error("{}{} texture '{}' is missing", asker, asker.empty() ? "The" : "the", path);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromDocument(const Json& json)
{
    auto texture = std::make_shared<Texture>(Image(1, 1));
    texture->name = json.At("name").AsString();
    texture->EditPixels().Fill(Color::Black);
    return texture;
}

const Image& Texture::Pixels() const
{
    if (_unreadExtension.empty())
        return _image;
    try {
        // The extension is cleared before the read, so a damaged file is tried and logged once,
        // and the chequer stays.
        _image = Image::Decode(Resources::ReadFile(name, std::exchange(_unreadExtension, {})));
    } catch (const DataError& error) {
        Log::Error("The texture '{}' is damaged: {}", name, error.what());
    }
    return _image;
}

Image& Texture::EditPixels()
{
    // A file still unread is decoded first; otherwise the next `Pixels` would overwrite the edit.
    Pixels();
    _stamp.Touch();
    return _image;
}

}  // namespace Corvane::Engine
