#pragma once

#include "engine/dynamics/CollisionShape.h"
#include "engine/dynamics/shapes/Triangle.h"

#include <optional>
#include <vector>

class btCollisionShape;

namespace Corvane::Engine {

/// What a body wants of the shape that it hands to Bullet.
struct ShapeUse {
    float scale = 1;
    bool isDynamic = false;
    bool isTrigger = false;
};

/// The side of every shape that only the simulation sees. Any thread may measure against it.
class Geometry : public CollisionShape {
public:
    static const Geometry& Of(const CollisionShape& shape) { return static_cast<const Geometry&>(shape); }

    /// May answer nothing when the surface is further away than `reach`.
    virtual std::optional<SurfacePoint> Closest(Vector3 point, float reach) const = 0;
    /// What is not convex is made of triangles.
    virtual bool IsConvex() const { return true; }
    virtual void CollectTriangles(const Bounds&, std::vector<Triangle>&) const {}
    virtual const SphereGeometry* AsSphere() const { return nullptr; }

    /// The result has its origin at `BulletOrigin`, and must not outlive this.
    virtual std::shared_ptr<btCollisionShape> MakeBulletShape(const ShapeUse& use) const = 0;
    virtual Vector3 BulletOrigin() const { return {}; }

    bool Contains(Vector3 point) const override;
    /// That of the bounding box.
    MassProperties Mass() const override;

protected:
    static void RequireFinite(std::span<const Vector3> values);
    static Bounds BoundsOf(std::span<const Vector3> points);
    static std::optional<SurfacePoint> ClosestOf(std::span<const Triangle> triangles, Vector3 point);
};

}  // namespace Corvane::Engine
