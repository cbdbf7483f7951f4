#pragma once

#include "engine/render/resources/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "framework/utility/meshes/KDTree.h"

namespace Corvane::Utility {

/// For each vertex the triangles that use it, the last one first.
struct VertTriList {
    std::vector<std::vector<int>> list;

    VertTriList() = default;
    VertTriList(std::span<const int> tri, std::size_t numVerts) { Init(tri, numVerts); }
    explicit VertTriList(const Mesh& mesh) { Init(mesh.AllIndices(), mesh.vertices.size()); }

    void Init(std::span<const int> tri, std::size_t numVerts);
    const std::vector<int>& operator[](int vertex) const { return At(list, vertex, "vertex"); }
};

/// Finds the nearest point on its object's mesh, as that was when the object was created. It looks only at the
/// triangles around the nearest vertex, so beside a very large triangle it may settle on a neighbour.
class MeshKDTree final : public Behaviour {
public:
    std::vector<int> tris;
    std::vector<Vector3> verts;
    KDTree kd;
    VertTriList vt;

    /// In the world.
    Vector3 ClosestPointOnSurface(Vector3 position) const;
    /// In the mesh's own space. Its origin, when the surface is 10 km away or more.
    static Vector3 NearestPointOnMesh(Vector3 pt, std::span<const Vector3> verts, const KDTree& vertProx,
                                      std::span<const int> tri, const VertTriList& vt);
    static Vector3 ClosestPointOnTriangleToPoint(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

private:
    void OnCreate() override;
};

}  // namespace Corvane::Utility
