/*
 * Derives normals and tangents from the triangles, and joins meshes. Both calculations add up a
 * share from each triangle at its three corners and then scale the sum, so triangles that share a
 * vertex are blended there. Tangents rest on the normals: after moving vertices, call
 * RecalculateNormals first, as RecalculateTangents does so itself only when the counts differ.
 */
#include "engine/render/resources/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Corvane::Engine {
namespace {

/// Unlike `Normalized`, it keeps the direction of the sum of very small triangles.
Vector3 Direction(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

void ForEachTriangle(const Mesh& mesh, const auto& visit)
{
    // Checks a whole sub-mesh before visiting it, so `visit` can index the vertices unchecked. One
    // or two indices left over at the end are ignored: 7 make two triangles.
    for (const std::vector<int>& indices : mesh.subMeshes) {
        for (const int index : indices)
            At(mesh.vertices, index, "vertex");
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Where only one of the two meshes has the attribute, the other's vertices get `absent`.
template <class T>
void AppendAttribute(std::vector<T>& own, std::size_t ownCount, const std::vector<T>& added, std::size_t addedCount,
                     T absent, const auto& convert)
{
    if (own.empty() && added.empty())
        return;
    // Pads for the vertices that were there before: 3 without uvs, joined by 2 with them, give
    // `absent` three times, then the 2 converted values. The last resize pads for the added
    // vertices.
    own.resize(ownCount, absent);
    for (const T& value : added)
        own.push_back(convert(value));
    own.resize(ownCount + addedCount, absent);
}

}  // namespace

std::vector<int> Mesh::AllIndices() const
{
    std::vector<int> all;
    for (const std::vector<int>& indices : subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

Bounds Mesh::ComputeBounds() const
{
    // Starts from a vertex, as a default `Bounds` would pull the origin into the box.
    Bounds bounds = vertices.empty() ? Bounds() : Bounds{vertices[0], vertices[0]};
    for (const Vector3& vertex : vertices)
        bounds.Encapsulate(vertex);
    return bounds;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vector3(0));
    ForEachTriangle(*this, [this](int a, int b, int c) {
        // Left unscaled, since its length is twice the area and so weights the sum.
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c})
            normals[corner] += face;
    });
    for (Vector3& normal : normals)
        normal = Direction(normal);
    stamp.Touch();
}

void Mesh::RecalculateTangents()
{
    if (normals.size() != vertices.size())
        RecalculateNormals();
    std::vector<Vector3> alongU(vertices.size());
    std::vector<Vector3> alongV(vertices.size());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        if (uvs.size() != vertices.size())
            return;
        const Vector3 toB = vertices[b] - vertices[a];
        const Vector3 toC = vertices[c] - vertices[a];
        const Vector2 uvB = uvs[b] - uvs[a];
        const Vector2 uvC = uvs[c] - uvs[a];
        // Using the sign instead of dividing by the determinant weights each triangle by its uv
        // area. For toB (1, 0, 0), toC (0, 1, 0), uvB (-1, 0) and uvC (0, 1) it is -1, so alongU
        // gets (-1, 0, 0) and alongV (0, 1, 0); with the normal (0, 0, 1), w ends as -1.
        const float winding = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
        for (const int corner : {a, b, c}) {
            alongU[corner] += (toB * uvC.y - toC * uvB.y) * winding;
            alongV[corner] += (toC * uvB.x - toB * uvC.x) * winding;
        }
    });

    tangents.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 normal = normals[i];
        Vector3 tangent = Direction(alongU[i] - normal * glm::dot(normal, alongU[i]));
        // Without uvs, or where the sums cancel out, a direction across the normal has to do. The
        // axis is chosen so as not to lie along the normal, where the cross product would vanish.
        if (tangent == Vector3(0))
            tangent = Direction(glm::cross(normal, std::abs(normal.z) < 0.9f ? Axis::Forward : Axis::Up));
        tangents[i] = Vector4(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
    }
    stamp.Touch();
}

void Mesh::Append(const Mesh& other, const Matrix4& matrix, std::optional<int> into)
{
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular to their surface under unequal scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool isMirrored = glm::determinant(linear) < 0;
    // Without a turn or scale, normals and tangents are copied exactly, not scaled to length 1
    // again.
    const bool isTurned = linear != glm::mat3(1);
    const std::size_t first = vertices.size();
    const std::size_t count = other.vertices.size();

    for (const Vector3& vertex : other.vertices)
        vertices.push_back(matrix * Vector4(vertex, 1));
    AppendAttribute(normals, first, other.normals, count, Axis::Up,
                    [&](Vector3 normal) { return isTurned ? Direction(forNormals * normal) : normal; });
    AppendAttribute(tangents, first, other.tangents, count, Vector4(1, 0, 0, -1), [&](Vector4 tangent) {
        return isTurned ? Vector4(Direction(linear * Vector3(tangent)), isMirrored ? -tangent.w : tangent.w) : tangent;
    });
    AppendAttribute(uvs, first, other.uvs, count, Vector2(0), std::identity());
    AppendAttribute(colors, first, other.colors, count, Color::White, std::identity());

    if (into && *into >= std::ssize(subMeshes))
        subMeshes.resize(*into + 1);
    for (const std::vector<int>& indices : other.subMeshes) {
        std::vector<int>& target = into ? At(subMeshes, *into, "into") : subMeshes.emplace_back();
        // Mirroring turns triangles inside out, and reading the list backwards turns them back: 0
        // 1 2 3 4 5 becomes 5 4 3, 2 1 0.
        for (std::size_t i = 0; i < indices.size(); ++i)
            target.push_back(static_cast<int>(first) + indices[isMirrored ? indices.size() - 1 - i : i]);
    }
    stamp.Touch();
}

}  // namespace Corvane::Engine
