/*
 * Gathers vertices and triangles into pieces and joins the pieces into finished meshes. `Sweep`
 * and the triangle helpers fill a piece with indices that count from its own first vertex, and
 * `CombineMeshes` shifts them to their place in the shared vertex list. `WeldVertices` goes the
 * other way, from a mesh back to one piece, and then through `CombineMeshes` again.
 */
#include "roads/geometry/MeshUtil.h"

#include "engine/core/Errors.h"
#include "engine/render/resources/Mesh.h"

#include <algorithm>
#include <map>

namespace Corvane::Tumbra2 {

void MeshPiece::Add(Vector3 vertex, Vector2 uv)
{
    vertices.push_back(vertex);
    uvs.push_back(uv);
}

// Use one form of `Add` for a whole piece. Normals are later copied from the piece's first vertex
// on, so after one vertex without a normal, the next one's normal would land on the wrong vertex.
void MeshPiece::Add(Vector3 vertex, Vector2 uv, Vector3 normal)
{
    Add(vertex, uv);
    normals.push_back(normal);
}

namespace MeshUtil {

std::shared_ptr<Mesh> CombineMeshes(const std::vector<SubMeshPieces>& subMeshes)
{
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::pair<std::size_t, const MeshPiece*>> placed;
    for (const SubMeshPieces& pieces : subMeshes) {
        // This reference is good only until the next `emplace_back` on `subMeshes`, so it is
        // fetched anew for each list.
        std::vector<int>& indices = mesh->subMeshes.emplace_back();
        for (const MeshPiece& piece : pieces) {
            const std::size_t first = mesh->vertices.size();
            placed.emplace_back(first, &piece);
            mesh->vertices.insert(mesh->vertices.end(), piece.vertices.begin(), piece.vertices.end());
            mesh->uvs.insert(mesh->uvs.end(), piece.uvs.begin(), piece.uvs.end());
            // After a piece of 8 vertices, index 0 of the next piece becomes 8.
            for (const int index : piece.triangles)
                indices.push_back(static_cast<int>(first) + index);
        }
    }
    // The order matters: the computed normals fill the whole array, the pieces' own normals then
    // overwrite their ranges, and the tangents come last so that they see the final normals.
    mesh->RecalculateNormals();
    for (const auto& [first, piece] : placed)
        std::ranges::copy(piece->normals, mesh->normals.data() + first);
    mesh->RecalculateTangents();
    return mesh;
}

std::shared_ptr<Mesh> WeldVertices(const Mesh& mesh)
{
    MeshPiece welded;
    std::map<std::array<float, 3>, int> kept;
    std::vector<int> replacements;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 vertex = mesh.vertices[i];
        // The size is read before the insertion, so a new position gets the next free index and a
        // known one keeps its own: positions A, B, A give 0, 1, 0. Only exactly equal coordinates
        // match, and the first vertex's UV is the one kept.
        const auto [entry, isNew] = kept.try_emplace({vertex.x, vertex.y, vertex.z}, static_cast<int>(kept.size()));
        if (isNew)
            welded.Add(vertex, mesh.uvs.empty() ? Vector2() : mesh.uvs[i]);
        replacements.push_back(entry->second);
    }
    for (const int index : mesh.AllIndices())
        welded.triangles.push_back(At(replacements, index));
    return CombineMeshes({{welded}});
}

// The shared diagonal runs from v10 to v01.
void CreateQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11)
{
    triangles.insert(triangles.end(), {v00, v01, v10, v10, v01, v11});
}

void CreateQuadFlipLine(std::vector<int>& triangles, int v00, int v10, int v01, int v11)
{
    triangles.insert(triangles.end(), {v00, v01, v11, v00, v11, v10});
}

// The winding is reversed, but the diagonal runs from v00 to v11, as in `CreateQuadFlipLine`, not
// as in `CreateQuad`.
void CreateQuadFlipNormal(std::vector<int>& triangles, int v00, int v10, int v01, int v11)
{
    triangles.insert(triangles.end(), {v01, v00, v11, v11, v00, v10});
}

void CreateTriangle(std::vector<int>& triangles, int v0, int v1, int v2)
{
    triangles.insert(triangles.end(), {v0, v1, v2});
}

MeshPiece Sweep(const SegmentsInfo& path, const std::function<void(MeshPiece&, const SegmentsInfo::Point&)>& section,
                const std::function<void(std::vector<int>& triangles, int near, int far)>& join)
{
    MeshPiece piece;
    int near = 0;
    for (const SegmentsInfo::Point& point : path.points) {
        // Read before `section` adds anything, so it is the index of the new section's first
        // vertex. With four vertices a section, the joins get (0, 4), then (4, 8).
        const int far = static_cast<int>(piece.vertices.size());
        section(piece, point);
        // The first section has nothing behind it to join, so a path of one point gives vertices
        // but no triangles.
        if (&point != &path.points.front())
            join(piece.triangles, near, far);
        near = far;
    }
    return piece;
}

}  // namespace MeshUtil

}  // namespace Corvane::Tumbra2
