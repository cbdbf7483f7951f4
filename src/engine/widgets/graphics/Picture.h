#pragma once

#include "engine/render/resources/Material.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/graphics/Sprite.h"

namespace Corvane::Engine {

enum class PictureType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

void Describe(EnumContract<PictureType>& contract);
void Describe(EnumContract<FillMethod>& contract);

/// A sprite, or without one a plain box, with rounded corners, a gradient, an outline and a shadow as wanted.
class Picture : public Graphic {
public:
    struct Outline {
        float width = 0;
        Color color = Color::White;
        std::optional<Color> bottomColor;

        static void Describe(Contract<Outline>& contract);
    };

    struct Shadow {
        Color color = Color::Clear;
        float blur = 16;
        Vector2 offset;

        static void Describe(Contract<Shadow>& contract);
    };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  ///< Shown instead of `sprite` while it is set.
    std::shared_ptr<Material> material;      ///< Optional, of the shader "Overlay".
    PictureType type = PictureType::Simple;
    bool additive = false;

    bool preserveAspect = false;  ///< A simple or filled sprite shrinks to its own shape.
    bool crop = false;            ///< A simple sprite keeps its shape by losing its edges instead.
    bool useSpriteMesh = false;
    bool fillCenter = true;   ///< Of a sliced or tiled sprite.
    float pixelsPerUnit = 1;  ///< Of borders and tiles.

    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  ///< 0..3: left or right, bottom or top; for a half or full turn, the side it starts from.
    float fillAmount = 1;
    bool fillClockwise = true;

    float radius = 0;                              ///< Rounds a simple picture, and any outline and shadow.
    std::optional<std::array<Color, 2>> gradient;  ///< Top and bottom. It multiplies `color`.
    float gradientAngle = 0;                       ///< Degrees anticlockwise: at 90 it runs from left to right.
    Outline outline;
    Shadow shadow;

    static void Describe(Contract<Picture>& contract);

    const Sprite* ActiveSprite() const { return (overrideSprite ? overrideSprite : sprite).get(); }
    void SetTexture(std::shared_ptr<Texture> texture) { sprite = Sprite::FromTexture(std::move(texture)); }

    /// Its rectangle.
    Area Room() const { return Rect::Of(*this).LocalArea(); }
    /// The part of it that a simple or filled sprite's pixels cover.
    Area DrawnArea(bool keepsAspect) const;

protected:
    void Build(WidgetMeshes& meshes) override;
    /// Adds a simple sprite with square corners, in white.
    virtual void AddSimple(WidgetMesh& mesh, const Area& area, const Area& uv) const { mesh.AddQuad(area, uv); }

private:
    void AddBody(WidgetMesh& mesh, float pixel) const;
    void AddSpriteMesh(WidgetMesh& mesh) const;
    Area SimpleUv() const;
};

}  // namespace Corvane::Engine
