#pragma once

#include "engine/render/resources/Mesh.h"

namespace Corvane::Engine {

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// Builds a mesh of one sub-mesh. Each triangle faces the way of its normals, in whatever order its corners come.
struct Surface {
    Mesh mesh{.subMeshes{{}}};

    int AddVertex(const SurfacePoint& point);
    /// One without area is left out.
    void AddTriangle(int a, int b, int c);
    /// So many points each way.
    void AddGrid(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& pointAt);
};

/// Whether the corner between two faces with these normals is shaded as an edge, not as a curve.
bool IsCrease(Vector2 before, Vector2 after);

/// To the right of the way from one point to the other.
Vector2 EdgeNormal(Vector2 from, Vector2 to);

}  // namespace Corvane::Engine
