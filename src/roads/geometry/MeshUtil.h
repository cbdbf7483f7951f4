#pragma once

#include "roads/geometry/SegmentsInfo.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
struct Mesh;
}

namespace Corvane::Tumbra2 {

/// One smooth surface of a road. Pieces share no vertices, so the edges between them stay sharp.
struct MeshPiece {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;  ///< May be left empty; they then come from the faces.
    std::vector<int> triangles;

    void Add(Vector3 vertex, Vector2 uv);
    void Add(Vector3 vertex, Vector2 uv, Vector3 normal);
};

using SubMeshPieces = std::vector<MeshPiece>;

namespace MeshUtil {

/// One sub-mesh for each list of pieces, with normals, tangents and bounds.
std::shared_ptr<Mesh> CombineMeshes(const std::vector<SubMeshPieces>& subMeshes);

/// One sub-mesh in which the vertices at one place are one, so that it shades smoothly.
std::shared_ptr<Mesh> WeldVertices(const Mesh& mesh);

/// With v10 one step along +x from v00, and v01 one step along +z, the quad faces up.
void CreateQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11);
/// The same quad, split along the other diagonal.
void CreateQuadFlipLine(std::vector<int>& triangles, int v00, int v10, int v01, int v11);
/// The same quad, facing the other way.
void CreateQuadFlipNormal(std::vector<int>& triangles, int v00, int v10, int v01, int v11);
void CreateTriangle(std::vector<int>& triangles, int v0, int v1, int v2);

/// A surface along a path. `section` adds the same number of vertices at each point, and `join` adds the triangles
/// between two neighbouring sections, given the first vertex of each.
MeshPiece Sweep(const SegmentsInfo& path, const std::function<void(MeshPiece&, const SegmentsInfo::Point&)>& section,
                const std::function<void(std::vector<int>& triangles, int near, int far)>& join);

}  // namespace MeshUtil
}  // namespace Corvane::Tumbra2
