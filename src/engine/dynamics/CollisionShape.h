#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::Engine {

/// How the mass of a shape of even density is spread.
struct MassProperties {
    Vector3 centerOfMass;
    Quaternion inertiaRotation;  ///< From the principal axes to the body's.
    Vector3 inertia{1};          ///< About the principal axes, for a mass of 1.
    float volume = 0;
};

struct BoxGeometry {
    Vector3 center;
    Vector3 size{1};        ///< Full edge lengths.
    float bevelRadius = 0;  ///< Rounds the edges off, within the size.
};

struct SphereGeometry {
    Vector3 center;
    float radius = 0.5f;
};

class CollisionShape;
using SharedShape = std::shared_ptr<const CollisionShape>;

/// Geometry in a body's own frame. It never changes, so any number of bodies may share it. Inputs are copied;
/// those that describe no shape (an index past the vertices, a number that is not finite) throw the data error.
class CollisionShape {
public:
    static SharedShape Sphere(const SphereGeometry& sphere);
    static SharedShape Box(const BoxGeometry& box);
    static SharedShape ConvexHull(std::span<const Vector3> points);
    /// Three indices a triangle; triangles are solid from both sides. Its mass is spread as in its bounding box.
    static SharedShape Mesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices);
    /// The sample `heights[x + z * columns]` lies at (x, height, z) times `scale`.
    static SharedShape HeightField(std::span<const float> heights, int columns, int rows, Vector3 scale);

    virtual ~CollisionShape() = default;

    virtual Bounds LocalBounds() const = 0;
    virtual MassProperties Mass() const = 0;
    /// A mesh contains what it encloses; small holes do no harm.
    virtual bool Contains(Vector3 point) const = 0;

private:
    friend class Geometry;
    CollisionShape() = default;
};

}  // namespace Corvane::Engine
