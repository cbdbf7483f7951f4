/*
 * Grows a mesh point by point and turns each triangle to agree with its corners' normals, so that
 * callers need not mind the winding.
 */
#include "engine/render/recipes/Surface.h"

namespace Corvane::Engine {

int Surface::AddVertex(const SurfacePoint& point)
{
    mesh.vertices.push_back(point.position);
    mesh.normals.push_back(point.normal);
    mesh.uvs.push_back(point.uv);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void Surface::AddTriangle(int a, int b, int c)
{
    constexpr float LeastDoubleArea = 1e-7f;
    const Vector3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // The cross product is twice the area long. As a negated `>`, the test drops NaN as well.
    if (!(glm::length(face) > LeastDoubleArea))
        return;
    if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
        std::swap(b, c);
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
}

void Surface::AddGrid(int columns, int rows, const std::function<SurfacePoint(int, int)>& pointAt)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The index arithmetic relies on one new vertex for each call, row after row: with 3
            // columns in an empty mesh, point (1, 1) is 4, and its triangles are (4, 3, 1) and (3,
            // 1, 0).
            const int newest = AddVertex(pointAt(column, row));
            if (row == 0 || column == 0)
                continue;
            AddTriangle(newest, newest - 1, newest - columns);
            AddTriangle(newest - 1, newest - columns, newest - columns - 1);
        }
    }
}

bool IsCrease(Vector2 before, Vector2 after)
{
    constexpr float CosineOf40Degrees = 0.766f;
    // The dot product is a cosine only if both normals have length 1.
    return glm::dot(before, after) < CosineOf40Degrees;
}

Vector2 EdgeNormal(Vector2 from, Vector2 to)
{
    return Normalized(Vector3(to.y - from.y, from.x - to.x, 0));
}

}  // namespace Corvane::Engine
