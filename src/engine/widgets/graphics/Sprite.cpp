/*
 * Makes sprites from a texture's path or from a JSON record. A path gives a texture wrapped with
 * default fields, while a record is read through the described members and then checked, so a bad
 * one throws before a sprite is handed out.
 */
#include "engine/widgets/graphics/Sprite.h"

namespace Corvane::Engine {

void Sprite::Describe(Contract<Sprite>& contract)
{
    contract.Member("texture", &Sprite::texture)
        .Member("border", &Sprite::border)
        .Member("region", &Sprite::region)
        .Member("padding", &Sprite::padding)
        .Member("repeats", &Sprite::repeats)
        .Member("vertices", &Sprite::vertices)
        .Member("triangles", &Sprite::triangles);
}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path)
{
    return FromTexture(Resources::Load<Texture>(path));
}

std::shared_ptr<Sprite> Sprite::FromDocument(const Json& json)
{
    auto sprite = std::make_shared<Sprite>(FromJson<Sprite>(json));
    if (!sprite->texture)
        throw DataError("a sprite needs a texture");
    if (sprite->triangles.size() % 3 != 0)
        throw DataError("a triangle takes three vertices");
    // The element is not used: At is called for its check of the index against the vertices.
    for (const int index : sprite->triangles)
        At(sprite->vertices, index, "triangles");
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture)
{
    return texture ? std::make_shared<Sprite>(Sprite{std::move(texture)}) : nullptr;
}

}  // namespace Corvane::Engine
