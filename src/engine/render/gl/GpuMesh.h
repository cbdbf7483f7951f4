#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Mesh.h"

namespace Corvane::Engine {

/// A mesh on the graphics card.
class GpuMesh {
public:
    GpuMesh() = default;
    /// A mesh whose indices name no vertex is logged, and draws nothing.
    explicit GpuMesh(const Mesh& mesh);

    const Bounds& LocalBounds() const { return _bounds; }
    int SubMeshCount() const { return static_cast<int>(_starts.size()) - 1; }
    /// The sub-meshes from `first` up to, but without, `end`. Answers how many triangles they have.
    int Draw(int first, int end) const;

private:
    GlName _layout, _vertices, _indices;
    std::vector<int> _starts{0};
    Bounds _bounds;
};

struct StreamVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Triangles that are made anew for each drawing.
class TriangleStream {
public:
    std::vector<StreamVertex> vertices;
    std::vector<int> indices;

    TriangleStream();

    /// Adds triangles over the vertices that will be added next.
    void AddIndices(std::span<const int> added);
    void DrawAndClear();

private:
    GlName _layout, _vertices, _indices;
};

}  // namespace Corvane::Engine
