/*
 * Finds what a moving sphere touches or will hit within one step, and then discards the contacts
 * that a nearer one makes redundant. SweepSphere puts the motion into the other body's frame and
 * tests a convex form as a whole, but any other form triangle by triangle, which can give many
 * contacts for one body. DropSeams expects the contacts with all bodies in one list, since a face
 * of one body can hide an edge of another.
 */
#include "engine/dynamics/contacts/SphereSweep.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int MostAdvances = 12;
constexpr float HitDistance = 1e-4f;     // Metres.
constexpr float PlaneTolerance = 5e-4f;  // Metres.
constexpr float RestingSpeed = 0.1f;     // Metres per second.

/// A sphere and its way through the step, as another body sees them: in its frame, but in metres.
class RelativeSweep {
public:
    RelativeSweep(const Body& sphere, Body& other) : _other(other), _otherPose(other.Placement().ToPose())
    {
        const SphereGeometry world = *sphere.WorldSphere();
        const Quaternion toLocal = Inverse(_otherPose.rotation);
        _radius = world.radius;
        _center = toLocal * (world.center - _otherPose.position);
        // Leaves out this step's gravity, while the sweep below includes it. The closing speed is
        // thus the one at the start of the step, but the hit time follows the faster or slower
        // real path.
        _velocity = toLocal * (sphere.VelocityAt(world.center) - other.VelocityAt(world.center));
        _sweep = (_velocity + toLocal * sphere.GravityGain()) * Time::FixedDeltaTime;
    }

    Bounds Reach() const
    {
        const float margin = _radius + ContactSkin;
        return {glm::min(_center, _center + _sweep) - margin, glm::max(_center, _center + _sweep) + margin};
    }

    /// `closest(point)` measures against one convex thing.
    template <class Closest>
    std::optional<SphereContact> Against(Closest closest) const
    {
        const SurfacePoint now = closest(_center);
        const float clearance = now.distance - _radius;
        // Touching counts at time 0 whichever way the sphere moves, even when it is leaving.
        if (clearance <= TouchDistance)
            return Contact(now, clearance, 0.0f);

        // The distance to a convex thing is convex in time, so each advance ends short of the hit.
        SurfacePoint ahead = now;
        float time = 0;
        for (int i = 0; i < MostAdvances; ++i) {
            const float closing = -glm::dot(_sweep, ahead.normal);
            const float left = ahead.distance - _radius;
            if (left < HitDistance)
                return Contact(ahead, clearance, time);
            // True also when the sphere moves away, so the division below has a positive divisor
            // and time stays within 1. With a sweep of 2 m straight at a face 0.5 m off, time
            // becomes 0.25, and the next round finds nothing left and reports the hit.
            if (closing * (1 - time) < left)
                break;
            time += left / closing;
            ahead = closest(_center + _sweep * time);
        }
        // A face close by is kept though the sphere does not reach it. Without a hit time it
        // cannot become an impact. Edges and corners get no such allowance.
        if (now.isFace && clearance <= ContactSkin)
            return Contact(now, clearance, std::nullopt);
        return std::nullopt;
    }

    std::optional<SphereContact> AgainstTriangle(const Triangle& triangle) const
    {
        std::optional<SphereContact> contact = Against([&](Vector3 point) { return triangle.Closest(point); });
        if (!contact)
            return std::nullopt;
        // At the crease of a hollow road the sphere brushes the next facet's edge just before it meets its face.
        if (!contact->isFace)
            contact = HitOnFace(triangle).value_or(*contact);
        contact->face = {_otherPose * triangle.a, _otherPose * triangle.b, _otherPose * triangle.c};
        return contact;
    }

private:
    // Treats the triangle as two-sided and asks when the sphere meets its plane: a gap of 0.3 m
    // and a closing distance of 0.6 m give time 0.5. The hit counts only if the nearest point is
    // then inside the triangle; otherwise the caller keeps the edge.
    std::optional<SphereContact> HitOnFace(const Triangle& triangle) const
    {
        const Vector3 front = glm::normalize(triangle.AreaNormal());
        const Vector3 normal = glm::dot(_center - triangle.a, front) < 0 ? -front : front;
        const float gap = glm::dot(_center - triangle.a, normal) - _radius;
        const float closing = -glm::dot(_sweep, normal);
        if (gap <= 0 || closing < gap)
            return std::nullopt;
        const SurfacePoint hit = triangle.Closest(_center + _sweep * (gap / closing));
        return hit.isFace ? std::optional(Contact(hit, gap, gap / closing)) : std::nullopt;
    }

    // The pose only turns and shifts, so lengths and dot products taken in the other body's frame
    // hold in world space too. The gap is measured from where the sphere is now to the plane of
    // the hit, and may differ from the clearance.
    SphereContact Contact(const SurfacePoint& surface, float clearance, std::optional<float> hitTime) const
    {
        const Vector3 point = _otherPose * surface.position;
        return {.other = &_other,
                .point = point,
                .normal = _otherPose.rotation * surface.normal,
                .face = {point, point, point},
                .isFace = surface.isFace,
                .clearance = clearance,
                .gap = glm::dot(_center - surface.position, surface.normal) - _radius,
                .closingSpeed = -glm::dot(_velocity, surface.normal),
                .hitTime = hitTime};
    }

    Body& _other;
    Pose _otherPose;
    Vector3 _center;
    Vector3 _velocity;
    Vector3 _sweep;
    float _radius;
};

bool IsHiddenBy(const SphereContact& kept, const SphereContact& contact, bool isResting)
{
    // Negative behind the kept plane, so whatever lies there is hidden too. A face must have all
    // three corners within 0.5 mm of the plane or below it, so a ramp that rises from the floor
    // survives.
    const auto height = [&](Vector3 point) { return glm::dot(point - kept.point, kept.normal); };
    if (contact.isFace)
        return std::max({height(contact.face.a), height(contact.face.b), height(contact.face.c)}) <= PlaneTolerance;

    // At rest in the slit between two planks, the sphere needs both edges or it would rock between them.
    const bool isCradled = isResting && !kept.isFace && contact.clearance <= TouchDistance &&
                           glm::dot(kept.normal, contact.normal) < SameNormalCosine;
    return !isCradled && height(contact.point) <= SeamHeight;
}

}  // namespace

void SweepSphere(const Body& sphere, Body& other, std::vector<SphereContact>& contacts)
{
    const RelativeSweep sweep(sphere, other);
    const Geometry& form = other.Form();
    const float scale = other.Placement().scale;

    if (form.IsConvex()) {
        // The form is measured at its own size: the point is divided by the scale, and lengths are
        // multiplied back. A uniform scale leaves the normal as it is.
        const auto closest = [&](Vector3 point) {
            const SurfacePoint surface = *form.Closest(point / scale, 0);
            return SurfacePoint{surface.position * scale, surface.normal, surface.distance * scale, surface.isFace};
        };
        if (const std::optional<SphereContact> contact = sweep.Against(closest))
            contacts.push_back(*contact);
        return;
    }

    // One buffer for each thread, so that parallel searches do not share it and its memory is
    // reused.
    thread_local std::vector<Triangle> triangles;
    triangles.clear();
    const Bounds reach = sweep.Reach();
    form.CollectTriangles({reach.min / scale, reach.max / scale}, triangles);
    for (const Triangle& triangle : triangles)
        if (const auto contact = sweep.AgainstTriangle({triangle.a * scale, triangle.b * scale, triangle.c * scale}))
            contacts.push_back(*contact);
}

void DropSeams(std::vector<SphereContact>& contacts, const Body& sphere)
{
    // A face counts by its plane, so that it comes before every edge that lies in it.
    const auto rank = [](const SphereContact& contact) {
        // A face with a gap of 5 mm ranks at 0.005, ahead of an edge that touches, at 0.006.
        return contact.isFace ? contact.gap : contact.clearance + SeamHeight;
    };
    std::ranges::stable_sort(contacts, {}, rank);

    const bool isResting = glm::length(sphere.VelocityAt(sphere.CenterOfMass())) < RestingSpeed;
    auto keptEnd = contacts.begin();
    // Packs the kept contacts at the front while reading on. Each is compared only with those
    // already kept, so a hidden contact hides nothing itself.
    for (const SphereContact& contact : contacts)
        if (std::none_of(contacts.begin(), keptEnd,
                         [&](const auto& kept) { return IsHiddenBy(kept, contact, isResting); }))
            *keptEnd++ = contact;
    contacts.erase(keptEnd, contacts.end());
}

}  // namespace Corvane::Engine
