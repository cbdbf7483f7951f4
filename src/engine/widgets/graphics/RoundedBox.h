#pragma once

#include "engine/widgets/graphics/WidgetMesh.h"

namespace Corvane::Engine {

/// Rounded rectangles as plain triangles. An edge is smooth because it fades over a band one pixel wide.
struct RoundedBox {
    Area area;
    float radius = 0;  ///< At most half the shorter side counts, so a large one makes a pill or a circle.
    float pixel = 1;   ///< The width of a pixel, in units.

    // Each adds white vertices that carry their coverage as alpha.
    void AddFill(WidgetMesh& mesh) const;
    /// Along the inside of the edge.
    void AddOutline(WidgetMesh& mesh, float width) const;
    /// Fades from `blur` inside the edge to `blur` outside it.
    void AddBlurred(WidgetMesh& mesh, float blur) const;

private:
    struct Ring {
        float inset = 0;
        float alpha = 0;
    };

    void AddRings(WidgetMesh& mesh, std::span<const Ring> rings, bool isFilled) const;
};

}  // namespace Corvane::Engine
