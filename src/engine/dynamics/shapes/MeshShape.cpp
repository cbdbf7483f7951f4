/*
 * Keeps a triangle mesh together with Bullet's bounding box tree over it. The constructor checks
 * and filters the triangles, then builds the tree, which points into the mesh's own vectors; these
 * must not change afterwards. Box and closest point queries go through the tree, whereas
 * containment visits every triangle. Height fields become ordinary meshes and take the same path.
 */
#include "engine/core/Errors.h"
#include "engine/dynamics/shapes/Geometry.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/Gimpact/btGImpactShape.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

// Above this count the tree is built without quantized boxes.
constexpr int MostTrianglesInCompactTree = 1 << 20;

struct TriangleCollector final : btTriangleCallback {
    explicit TriangleCollector(std::vector<Triangle>& triangles) : triangles(triangles) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        triangles.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    std::vector<Triangle>& triangles;
};

/// How much of the sky the triangle covers as seen from `point`; its sign tells which side shows.
float SolidAngle(const Triangle& triangle, Vector3 point)
{
    const Vector3 a = Normalized(triangle.a - point), b = Normalized(triangle.b - point),
                  c = Normalized(triangle.c - point);
    // The octant between the three axes, seen from the origin, gives 2 * atan2(1, 1), or pi / 2:
    // an eighth of the whole sky. The two-argument arctangent also copes with a triangle that
    // covers more than pi, where the second term turns negative.
    return 2 * std::atan2(glm::dot(a, glm::cross(b, c)), 1 + glm::dot(a, b) + glm::dot(b, c) + glm::dot(c, a));
}

class MeshShape final : public Geometry {
public:
    MeshShape(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices)
        : _vertices(vertices.begin(), vertices.end()), _bounds(BoundsOf(vertices))
    {
        RequireFinite(vertices);
        // One or two indices left over at the end are ignored.
        for (; indices.size() >= 3; indices = indices.subspan(3)) {
            if (std::max({indices[0], indices[1], indices[2]}) >= vertices.size())
                throw DataError("A collision mesh has an index past its {} vertices", vertices.size());
            // A triangle without area has no normal, which Triangle::Closest divides by the length
            // of.
            if (TriangleAt(indices.data()).HasArea())
                _indices.insert(_indices.end(), indices.begin(), indices.begin() + 3);
        }
        if (!_indices.empty())
            BuildTree();
    }

    Bounds LocalBounds() const override { return _bounds; }
    bool IsConvex() const override { return false; }

    // The inherited test would not do: a triangle measures from either side, so its distance is
    // not negative inside the mesh.
    bool Contains(Vector3 point) const override
    {
        float covered = 0;  // The whole sky, 4 pi, from inside a closed mesh, and none of it from outside.
        for (std::size_t i = 0; i < _indices.size(); i += 3)
            covered += SolidAngle(TriangleAt(&_indices[i]), point);
        // Halfway between outside and inside, which leaves room for rounding. The absolute value
        // accepts a mesh whose triangles all face inward.
        return std::abs(covered) > 2 * Pi;
    }

    void CollectTriangles(const Bounds& bounds, std::vector<Triangle>& triangles) const override
    {
        TriangleCollector collector(triangles);
        // The tree compares bounding boxes, so a triangle may be collected without touching
        // `bounds` itself.
        if (_tree)
            _tree->processAllTriangles(&collector, ToBullet(bounds.min), ToBullet(bounds.max));
    }

    std::optional<SurfacePoint> Closest(Vector3 point, float reach) const override
    {
        std::vector<Triangle> triangles;
        // The box reaches further at its corners than `reach`, so the answer can be too far away;
        // Body::Closest drops such a one.
        CollectTriangles({point - reach, point + reach}, triangles);
        return ClosestOf(triangles, point);
    }

    std::shared_ptr<btCollisionShape> MakeBulletShape(const ShapeUse& use) const override
    {
        if (!_tree)
            return std::make_shared<btEmptyShape>();
        const btVector3 scale = ToBullet(Vector3(use.scale));
        // Bullet's tree shape is meant for static geometry, so a dynamic body gets a GImpact shape
        // over the same arrays. Its bounds must be updated after scaling, before use.
        if (use.isDynamic) {
            auto shape = std::make_shared<btGImpactMeshShape>(_arrays.get());
            shape->setLocalScaling(scale);
            shape->updateBound();
            return shape;
        }
        // The wrapper refers to the shared tree instead of building one per scale.
        if (use.scale != 1)
            return std::make_shared<btScaledBvhTriangleMeshShape>(_tree.get(), scale);
        return _tree;
    }

private:
    Triangle TriangleAt(const std::uint32_t* indices) const
    {
        return {_vertices[indices[0]], _vertices[indices[1]], _vertices[indices[2]]};
    }

    // Bullet stores these pointers rather than copies, so the vectors must have their final
    // contents by now.
    void BuildTree()
    {
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(_indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        mesh.m_numVertices = static_cast<int>(_vertices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(_vertices.data());
        mesh.m_vertexStride = sizeof(Vector3);
        _arrays = std::make_unique<btTriangleIndexVertexArray>();
        _arrays->addIndexedMesh(mesh);
        _tree =
            std::make_shared<btBvhTriangleMeshShape>(_arrays.get(), mesh.m_numTriangles <= MostTrianglesInCompactTree);
    }

    std::vector<Vector3> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    // Stands between the vectors and the tree, because members are destroyed in reverse and each
    // of them points into the one before.
    std::unique_ptr<btTriangleIndexVertexArray> _arrays;
    std::shared_ptr<btBvhTriangleMeshShape> _tree;  ///< Null without triangles.
};

}  // namespace

SharedShape CollisionShape::Mesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices)
{
    return std::make_shared<MeshShape>(vertices, indices);
}

SharedShape CollisionShape::HeightField(std::span<const float> heights, int columns, int rows, Vector3 scale)
{
    // The cast comes before the product, so that a large field does not overflow an int.
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * rows)
        throw DataError("{} heights do not make a field of {} by {}", heights.size(), columns, rows);

    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            // In the first row `behind` wraps around, but it is not used there.
            const std::uint32_t here = x + z * columns, behind = here - columns;
            vertices.push_back(Vector3(x, heights[here], z) * scale);
            // Two triangles per cell, facing up under a positive scale. With 3 columns, x = 1 and
            // z = 1 give here = 4 and behind = 1, hence 0-3-4 and 0-4-1.
            if (x > 0 && z > 0)
                indices.insert(indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
        }
    }
    return Mesh(vertices, indices);
}

}  // namespace Corvane::Engine
