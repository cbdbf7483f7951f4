#pragma once

#include "engine/render/Overlay.h"
#include "engine/widgets/layout/Area.h"

#include <array>

namespace Corvane::Engine {

/// Triangles that are drawn alike, in the space of the widget's object.
struct WidgetMesh {
    /// Lower left, upper left, upper right, lower right.
    using Corners = std::array<Vector2, 4>;

    const Texture* texture = nullptr;
    const Material* material = nullptr;
    bool isTiled = false;
    bool isAdditive = false;
    std::vector<OverlayVertex> vertices;
    std::vector<int> indices;

    static Corners CornersOf(const Area& area)
    {
        return {area.min, Vector2(area.min.x, area.max.y), area.max, Vector2(area.max.x, area.min.y)};
    }

    int VertexCount() const { return static_cast<int>(vertices.size()); }

    /// Two triangles between four vertices that go round.
    void Join(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, c, d, a}); }

    void AddQuad(const Corners& points, const Corners& uvs, Color color = Color::White)
    {
        const int first = VertexCount();
        for (std::size_t i = 0; i < points.size(); ++i)
            vertices.push_back({points[i], uvs[i], color});
        Join(first, first + 1, first + 2, first + 3);
    }

    void AddQuad(const Area& area, const Area& uv, Color color = Color::White)
    {
        AddQuad(CornersOf(area), CornersOf(uv), color);
    }
};

using WidgetMeshes = std::vector<WidgetMesh>;

}  // namespace Corvane::Engine
