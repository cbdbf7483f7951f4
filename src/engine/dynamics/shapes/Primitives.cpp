/*
 * Measures spheres and boxes by formula, without any triangles. Both give Bullet a shape centred
 * on its own origin and report their center as `BulletOrigin`, so that the body can put it in
 * place. A box's bevel is the radius that rounds its edges, in distance queries as well as in
 * Bullet's margin.
 */
#include "engine/dynamics/contacts/FaceContacts.h"
#include "engine/dynamics/shapes/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <array>

namespace Corvane::Engine {
namespace {

constexpr float SolidBoxMargin = 0.02f;  // Metres. Bullet is slow and unsteady with sharp corners.

class SphereShape final : public Geometry {
public:
    // A negative radius means the same as a positive one.
    explicit SphereShape(const SphereGeometry& sphere) : _sphere{sphere.center, std::abs(sphere.radius)}
    {
        RequireFinite(std::array{sphere.center, Vector3(sphere.radius)});
    }

    Bounds LocalBounds() const override { return {_sphere.center - _sphere.radius, _sphere.center + _sphere.radius}; }
    const SphereGeometry* AsSphere() const override { return &_sphere; }
    Vector3 BulletOrigin() const override { return _sphere.center; }

    MassProperties Mass() const override
    {
        const float radius = _sphere.radius;
        // A solid sphere's inertia per unit of mass is 2/5 of the squared radius: 1.6 for a radius
        // of 2.
        return {.centerOfMass = _sphere.center,
                .inertia = Vector3(0.4f * radius * radius),
                .volume = 4 * Pi / 3 * radius * radius * radius};
    }

    std::optional<SurfacePoint> Closest(Vector3 point, float) const override
    {
        const float distance = glm::distance(point, _sphere.center);
        // At the very center every direction is equally near, so up is chosen instead of dividing
        // by 0.
        const Vector3 normal = distance > 0 ? (point - _sphere.center) / distance : Axis::Up;
        return SurfacePoint{_sphere.center + normal * _sphere.radius, normal, distance - _sphere.radius, true};
    }

    std::shared_ptr<btCollisionShape> MakeBulletShape(const ShapeUse& use) const override
    {
        return std::make_shared<btSphereShape>(_sphere.radius * use.scale);
    }

private:
    SphereGeometry _sphere;
};

/// A smaller, sharp core, grown by the bevel radius.
class BoxShape final : public Geometry {
public:
    // The bevel is clamped with `_halfSize`, which must therefore be declared before it. A box of
    // 2 by 2 by 1 with a bevel of 3 gets 0.5.
    explicit BoxShape(const BoxGeometry& box)
        : _center(box.center), _halfSize(glm::abs(box.size) / 2.0f), _bevel(Clamp(box.bevelRadius, 0, LeastHalfSize()))
    {
        RequireFinite(std::array{box.center, box.size, Vector3(box.bevelRadius)});
    }

    Bounds LocalBounds() const override { return {_center - _halfSize, _center + _halfSize}; }
    Vector3 BulletOrigin() const override { return _center; }

    std::optional<SurfacePoint> Closest(Vector3 point, float) const override
    {
        const Vector3 offset = point - _center;
        // The absolute value folds all eight octants into one, and `side` unfolds the normal
        // again. With half sizes of 1 and a bevel of 0.2, the point (3, 0.5, 0) is (2.2, -0.3,
        // -0.8) beyond the core: a face on x, at 2.2 - 0.2 = 2.
        const Vector3 beyondCore = glm::abs(offset) - (_halfSize - _bevel);
        const Vector3 outside = glm::max(beyondCore, Vector3(0));
        // An offset of 0 counts as positive, so the normal cannot vanish.
        const Vector3 side = glm::step(Vector3(0), offset) * 2.0f - 1.0f;
        const bool isFace = (outside.x > 0) + (outside.y > 0) + (outside.z > 0) <= 1;

        Vector3 normal;
        float distance = 0;
        if (isFace) {
            // The largest value marks the nearest face from inside as well. Ties prefer y, then x,
            // so the middle of a cube answers up.
            const int axis = beyondCore.y >= std::max(beyondCore.x, beyondCore.z) ? 1
                             : beyondCore.x >= beyondCore.z                       ? 0
                                                                                  : 2;
            normal[axis] = side[axis];
            distance = beyondCore[axis] - _bevel;
        } else {
            // Past the core on two or three axes, the surface is a rounding about the core's edge
            // or corner.
            normal = glm::normalize(outside) * side;
            distance = glm::length(outside) - _bevel;
        }
        return SurfacePoint{point - normal * distance, normal, distance, isFace};
    }

    std::shared_ptr<btCollisionShape> MakeBulletShape(const ShapeUse& use) const override
    {
        const Vector3 half = _halfSize * use.scale;
        // At most half the smallest half size, so that a thin box keeps a core: 0.01 gives a
        // margin of 0.005.
        const float leastMargin = use.isTrigger ? 0 : std::min(SolidBoxMargin, LeastHalfSize() * use.scale / 2);
        const float margin = std::max(_bevel * use.scale, leastMargin);
        if (use.isDynamic && !use.isTrigger)
            return std::make_shared<SolidBoxShape>(btVector3(half.x, half.y, half.z), margin);
        auto box = std::make_shared<btBoxShape>(btVector3(half.x, half.y, half.z));
        // Bullet takes a box's margin from the inside, so the outer size stays the same.
        box->setMargin(margin);
        return box;
    }

private:
    float LeastHalfSize() const { return std::min({_halfSize.x, _halfSize.y, _halfSize.z}); }

    Vector3 _center;
    Vector3 _halfSize;
    float _bevel;
};

}  // namespace

SharedShape CollisionShape::Sphere(const SphereGeometry& sphere)
{
    return std::make_shared<SphereShape>(sphere);
}

SharedShape CollisionShape::Box(const BoxGeometry& box)
{
    return std::make_shared<BoxShape>(box);
}

}  // namespace Corvane::Engine
