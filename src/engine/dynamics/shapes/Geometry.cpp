/*
 * Supplies what the concrete shapes share: containment read from the sign of the closest distance,
 * mass taken from the bounding box, and helpers that check, bound and measure points and
 * triangles.
 */
#include "engine/dynamics/shapes/Geometry.h"

#include "engine/core/Errors.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <algorithm>

namespace Corvane::Engine {

bool Geometry::Contains(Vector3 point) const
{
    // A reach of 0 is enough, since a distance above 0 means outside anyway; a point right on the
    // surface counts as inside.
    const std::optional<SurfacePoint> surface = Closest(point, 0);
    return surface && surface->distance <= 0;
}

MassProperties Geometry::Mass() const
{
    // The inertia is per unit of mass: a cube with sides of 2 gets (4 + 4) / 12, or 0.67, about
    // each axis.
    const Bounds bounds = LocalBounds();
    const Vector3 size = bounds.Size();
    const Vector3 squared = size * size;
    return {.centerOfMass = bounds.Center(),
            .inertia = Vector3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f,
            .volume = size.x * size.y * size.z};
}

void Geometry::RequireFinite(std::span<const Vector3> values)
{
    if (!std::ranges::all_of(values, IsFinite))
        throw DataError("A collision shape has a coordinate that is not finite");
}

Bounds Geometry::BoundsOf(std::span<const Vector3> points)
{
    // Growing from the first point keeps the default box out of the result.
    Bounds bounds = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
    for (const Vector3& point : points)
        bounds.Encapsulate(point);
    return bounds;
}

std::optional<SurfacePoint> Geometry::ClosestOf(std::span<const Triangle> triangles, Vector3 point)
{
    std::optional<SurfacePoint> closest;
    for (const Triangle& triangle : triangles)
        if (const SurfacePoint surface = triangle.Closest(point); !closest || surface.distance < closest->distance)
            closest = surface;
    return closest;
}

}  // namespace Corvane::Engine
