#pragma once

#include "engine/render/resources/ChangeStamp.h"
#include "engine/scene/Resources.h"

#include <span>

namespace Corvane::Engine {

/// Triangles over one list of vertices. A triangle (a, b, c) faces the side of (b - a) x (c - a).
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    // Each of these four is empty, or has one entry for each vertex.
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;  ///< Along u. The direction of v is cross(normal, tangent) times w.
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    /// For each material a list of vertex indices, three to a triangle.
    std::vector<std::vector<int>> subMeshes;
    /// `stamp.Touch()` after changing a mesh that has been drawn.
    ChangeStamp stamp;

    /// A recipe: see docs/picture.md.
    static std::shared_ptr<Mesh> LoadResource(const std::string& path);
    static std::shared_ptr<Mesh> FromDocument(const Json& recipe);

    /// The triangles of all sub-meshes, in their order.
    std::vector<int> AllIndices() const;
    /// Walks the vertices; a point at the origin without any.
    Bounds ComputeBounds() const;

    // These two throw the out-of-range error for an index that names no vertex.
    /// From the triangles that use each vertex, by their area. Vertices that merely share a place stay apart.
    void RecalculateNormals();
    /// From the normals and the texture coordinates.
    void RecalculateTangents();

    /// Adds the vertices of `other`, moved by `matrix`. Its sub-meshes are added as new ones, or all of them to
    /// sub-mesh `into` where that is given.
    void Append(const Mesh& other, const Matrix4& matrix = {}, std::optional<int> into = std::nullopt);
};

}  // namespace Corvane::Engine
