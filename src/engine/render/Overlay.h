#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace Corvane::Engine {

class Material;
class Texture;

struct OverlayVertex {
    Vector2 position;  ///< Pixels from the bottom left of the screen.
    Vector2 uv;
    Color color = Color::White;  ///< Multiplies the texture.
};

struct OverlayClip {
    Vector2 min;
    Vector2 max;

    bool operator==(const OverlayClip&) const = default;
};

/// How a run of triangles is drawn.
struct OverlayStyle {
    const Texture* texture = nullptr;    ///< Null for plain colour.
    const Material* material = nullptr;  ///< Null, or one of the shader "Overlay", which has effects.
    std::optional<OverlayClip> clip;
    bool isTiled = false;  ///< The texture repeats beyond 0..1; otherwise its edge goes on.
    bool isAdditive = false;

    bool operator==(const OverlayStyle&) const = default;
};

/// Flat triangles over the finished scene, at the screen's full size, blended in the order in which they come.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Raised once for each frame that is drawn; never without graphics.
    static CallbackList<Overlay&>& OnDraw();

    /// Three indices make a triangle, of either winding. Runs of one style that follow each other are merged, so what
    /// the style points at must last until the event is over.
    virtual void Draw(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const int> indices) = 0;
};

}  // namespace Corvane::Engine
