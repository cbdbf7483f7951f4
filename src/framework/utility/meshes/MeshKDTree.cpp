/*
 * Finds the point on a mesh that is closest to a given position. On creation it copies the mesh's
 * vertices and indices, lists the triangles around each vertex and builds a tree of the vertices.
 * A query goes into mesh space, takes the nearest vertices from the tree, tries each triangle
 * around them and returns the best point to world space.
 */
#include "framework/utility/meshes/MeshKDTree.h"

#include "engine/render/objects/MeshRenderer.h"

namespace Corvane::Utility {

void VertTriList::Init(std::span<const int> tri, std::size_t numVerts)
{
    list.assign(numVerts, {});
    // Three entries make a triangle, so entry 7 belongs to triangle 2. Walking backwards puts the
    // last triangle first in each list.
    for (int entry = static_cast<int>(tri.size()) - 1; entry >= 0; --entry)
        At(list, tri[entry], "tri").push_back(entry / 3);
}

void MeshKDTree::OnCreate()
{
    const Mesh& mesh = Require(Object().Get<MeshRenderer>().mesh);
    vt = VertTriList(mesh);
    verts = mesh.vertices;
    tris = mesh.AllIndices();
    // The tree answers with indices into `verts`, which also select the lists in `vt`, so all of
    // them must come from the same mesh state.
    kd = KDTree::MakeFromPoints(verts);
}

Vector3 MeshKDTree::ClosestPointOnSurface(Vector3 position) const
{
    const Vector3 local = GetTransform().InverseTransformPoint(position);
    return GetTransform().TransformPoint(NearestPointOnMesh(local, verts, kd, tris, vt));
}

Vector3 MeshKDTree::NearestPointOnMesh(Vector3 pt, std::span<const Vector3> verts, const KDTree& vertProx,
                                       std::span<const int> tri, const VertTriList& vt)
{
    Vector3 nearest(0);
    float nearestSquared = 1e8f;
    for (const int vertex : vertProx.FindNearestEpsilon(pt)) {
        for (const int triangle : vt[vertex]) {
            const auto corner = [&](int which) { return At(verts, At(tri, 3 * triangle + which)); };
            const Vector3 candidate = ClosestPointOnTriangleToPoint(pt, corner(0), corner(1), corner(2));
            // The strict comparison keeps the earlier candidate on a tie, so the order of the
            // triangle lists can decide the result.
            if (const float squared = glm::dot(pt - candidate, pt - candidate); squared < nearestSquared) {
                nearest = candidate;
                nearestSquared = squared;
            }
        }
    }
    return nearest;
}

Vector3 MeshKDTree::ClosestPointOnTriangleToPoint(Vector3 point, Vector3 a, Vector3 b, Vector3 c)
{
    // The point lies in the region of a corner, of an edge or of the face. d1 to d6 are how far it is along the two
    // edges from a, seen from each corner in turn; va, vb and vc are the corners' weights, not yet normalised.
    const Vector3 ab = b - a, ac = c - a;
    const float d1 = glm::dot(ab, point - a), d2 = glm::dot(ac, point - a);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const float d3 = glm::dot(ab, point - b), d4 = glm::dot(ac, point - b);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along the edge. With an
    // edge of length 4 and a point 1 along it, 4 / (4 + 12) = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const float d5 = glm::dot(ab, point - c), d6 = glm::dot(ac, point - c);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Dividing by the sum makes the weights add up to 1; that of a is implied by starting there.
    const float scale = 1 / (vc + (vb + va));
    return a + ab * (vb * scale) + ac * (vc * scale);
}

}  // namespace Corvane::Utility
