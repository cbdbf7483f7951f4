#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/widgets/layout/Area.h"

namespace Corvane::Engine {

/// A texture, or a part of one, as a widget shows it. Authored as the texture's path, or as these fields.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Insets border;               ///< Pixels that slicing and tiling do not stretch.
    std::optional<Area> region;  ///< In pixels; none for the whole texture.
    Insets padding;              ///< Clear pixels around the region that the texture leaves out.
    bool repeats = true;         ///< The texture may be tiled by wrapping it.

    // An outline that hugs the picture, as fractions of its size. Without one it is a rectangle.
    std::vector<Vector2> vertices;
    std::vector<int> triangles;

    static void Describe(Contract<Sprite>& contract);
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);
    static std::shared_ptr<Sprite> FromDocument(const Json& json);
    /// Null for no texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    /// In pixels, with the padding.
    Vector2 Size() const { return Region().Size() + padding.Total(); }
    Area OuterUv() const { return ToUv(Region()); }
    /// Inside the border.
    Area InnerUv() const { return ToUv(Region().Inside(padding * -1).Inside(border)); }
    bool HasBorder() const { return border != Insets(); }

private:
    Vector2 TextureSize() const { return Vector2(Require(texture).Width(), texture->Height()); }
    Area Region() const { return region.value_or(Area{{}, TextureSize()}); }
    Area ToUv(const Area& pixels) const { return {pixels.min / TextureSize(), pixels.max / TextureSize()}; }
};

}  // namespace Corvane::Engine
