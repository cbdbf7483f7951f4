/*
 * Turns a cloud of points into a solid convex hull, stored as corners and outward triangles. The
 * constructor fills the corners first, because the faces refer to them by index. Mass and distance
 * come from the triangles in unscaled units, while Bullet receives just the corners, already
 * scaled. Points that yield no triangle are refused, so the later methods can count on at least
 * one.
 */
#include "engine/core/Errors.h"
#include "engine/dynamics/contacts/FaceContacts.h"
#include "engine/dynamics/shapes/Geometry.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <glm/matrix.hpp>

namespace Corvane::Engine {
namespace {

constexpr float SolidHullMargin = 0.005f;  // Metres. Bullet adds it on the outside.
constexpr float LeastVolume = 1e-9f;       // Cubic metres; a hull with less is flat.

class HullShape final : public Geometry {
public:
    explicit HullShape(std::span<const Vector3> points)
    {
        RequireFinite(points);
        btConvexHullComputer hull;
        if (!points.empty())
            hull.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
        // Corners are copied from the input, in the order of the hull's vertices, so that AddFace
        // can index them with Bullet's vertex numbers.
        for (int i = 0; i < hull.vertices.size(); ++i)
            _corners.push_back(points[hull.original_vertex_index[i]]);
        for (int i = 0; i < hull.faces.size(); ++i)
            AddFace(hull.edges[hull.faces[i]]);
        // Reached with no points at all, and also when every face was too thin to keep.
        if (_triangles.empty())
            throw DataError("The points of a convex hull span no surface");
    }

    Bounds LocalBounds() const override { return BoundsOf(_corners); }

    MassProperties Mass() const override
    {
        // The sum over the tetrahedra between a point inside and each triangle.
        const Vector3 apex = LocalBounds().Center();
        float volume = 0;
        Vector3 moment;
        glm::mat3 covariance(0);
        for (const Triangle& triangle : _triangles) {
            const Vector3 a = triangle.a - apex, b = triangle.b - apex, c = triangle.c - apex, sum = a + b + c;
            // The signed volume, positive because the triangle faces away from the apex. Corners
            // one unit out along each axis give 1 / 6.
            const float part = glm::dot(a, glm::cross(b, c)) / 6;
            volume += part;
            // A tetrahedron's centroid is the mean of its four corners, and the apex, being the
            // origin here, adds nothing to the sum.
            moment += sum * (part / 4);
            for (const Vector3& term : {a, b, c, sum})
                covariance += glm::outerProduct(term, term) * (part / 20);
        }
        // The divisions below would blow up for a flat hull, so it gets the mass of its box.
        if (volume < LeastVolume)
            return Geometry::Mass();

        const Vector3 center = moment / volume;
        // Moves the second moments from the apex to the center of mass.
        const glm::mat3 spread = covariance / volume - glm::outerProduct(center, center);
        // The trace on the diagonal, less the spread, turns second moments into inertia per unit
        // of mass.
        const glm::mat3 inertia = glm::mat3(spread[0][0] + spread[1][1] + spread[2][2]) - spread;
        btMatrix3x3 tensor(ToBullet(inertia[0]), ToBullet(inertia[1]), ToBullet(inertia[2]));
        btMatrix3x3 axes;
        // Leaves the principal moments on the tensor's diagonal and their directions in `axes`.
        tensor.diagonalize(axes, 1e-5f, 20);
        return {
            apex + center, FromBullet(btTransform(axes)).rotation, {tensor[0][0], tensor[1][1], tensor[2][2]}, volume};
    }

    std::optional<SurfacePoint> Closest(Vector3 point, float) const override
    {
        SurfacePoint nearestPlane{.distance = -BT_LARGE_FLOAT};
        for (const Triangle& triangle : _triangles) {
            const Vector3 normal = glm::normalize(triangle.AreaNormal());
            const float height = glm::dot(point - triangle.a, normal);
            // Outside or on this plane, the foot may lie beyond the face, so the triangles
            // themselves are searched.
            if (height >= 0)
                return ClosestOf(_triangles, point);
            // From inside, the nearest face has the height closest to 0: of -0.4 and -0.1, the
            // second wins.
            if (height > nearestPlane.distance)
                nearestPlane = {point - normal * height, normal, height, true};
        }
        return nearestPlane;
    }

    std::shared_ptr<btCollisionShape> MakeBulletShape(const ShapeUse& use) const override
    {
        std::vector<btVector3> points;
        for (const Vector3& corner : _corners)
            points.push_back(ToBullet(corner * use.scale));
        if (use.isDynamic && !use.isTrigger)
            return std::make_shared<SolidHullShape>(points, SolidHullMargin);
        auto hull = std::make_shared<btConvexHullShape>();
        for (const btVector3& point : points)
            hull->addPoint(point, false);
        // The margin counts in the bounds, so they are computed once, after it is set and all
        // points are in.
        hull->setMargin(use.isTrigger ? 0 : SolidHullMargin);
        hull->recalcLocalAabb();
        return hull;
    }

private:
    void AddFace(const btConvexHullComputer::Edge& first)
    {
        const int pivot = first.getSourceVertex();
        // Fans the face out from its first corner: corners 0, 1, 2, 3 give the triangles 0-1-2 and
        // 0-2-3. The edge that leads back to the pivot ends the loop.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != pivot;
             edge = edge->getNextEdgeOfFace()) {
            const Triangle triangle{_corners[pivot], _corners[edge->getSourceVertex()],
                                    _corners[edge->getTargetVertex()]};
            if (triangle.HasArea())
                _triangles.push_back(triangle);
        }
    }

    std::vector<Vector3> _corners;
    std::vector<Triangle> _triangles;  ///< Facing outward.
};

}  // namespace

SharedShape CollisionShape::ConvexHull(std::span<const Vector3> points)
{
    return std::make_shared<HullShape>(points);
}

}  // namespace Corvane::Engine
