/*
 * Removes ground contact points that come from joints between surfaces and not from real
 * obstacles. DropSlidingSeams gathers the manifolds between a dynamic body and one that is not,
 * takes each slider's most level contact as its floor, and removes the points that IsSeam finds on
 * edges in that floor. DropPointsAlongSeams then works on what is left, and thins a plane shared
 * by several manifolds to its outer corners. Both passes edit the manifolds in place, so a point
 * index read before a removal may not hold after it.
 */
#include "engine/dynamics/contacts/SlidingSeams.h"

#include "engine/dynamics/contacts/OuterCorners.h"
#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <algorithm>
#include <functional>

namespace Corvane::Engine {
namespace {

struct Plane {
    Vector3 point;
    Vector3 normal;
};

/// The contacts of a dynamic body with one that does not give way.
struct GroundContacts {
    btPersistentManifold& manifold;
    Body& slider;
    Body& ground;

    /// On the ground, facing the slider.
    Plane At(int index) const
    {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        // Bullet's normal on B points toward A. It faces the slider already when that is body 0,
        // and has to be turned round when the slider is body 1.
        if (manifold.getBody0() == &slider.Rigid())
            return {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
        return {FromBullet(point.m_positionWorldOnA), -FromBullet(point.m_normalWorldOnB)};
    }

    std::size_t SliderIndex() const { return slider.Rigid().getWorldArrayIndex(); }
};

bool IsSeam(const Plane& contact, const Body& ground, const Plane& floor)
{
    if (glm::dot(contact.normal, floor.normal) > SameNormalCosine ||
        glm::dot(contact.point - floor.point, floor.normal) > SeamHeight)
        return false;
    // The foot of a wall or a ramp lies in the floor too, but its face goes on upward.
    const auto above = ground.Closest(contact.point + (contact.normal + floor.normal) * SeamHeight, ContactSkin);
    // A face that looks the same way just above the point belongs to something that goes on
    // upward, and its contact stays. Nothing there, an edge, or a face turned elsewhere means that
    // the obstacle ends at the floor.
    return !above || !above->isFace || glm::dot(above->normal, contact.normal) < SameNormalCosine;
}

struct GroundPoint {
    btPersistentManifold* manifold;
    int index;
    Plane plane;
};

/// Where a body lies across two pieces, each gives it points along the seam as well as its own corners. Those share
/// the load with the corners, at random, and a box that brakes hard is held too far back and pitches.
void DropPointsAlongSeams(std::span<const GroundContacts> all)
{
    std::vector<std::vector<GroundPoint>> bySlider;
    for (const GroundContacts& contacts : all) {
        if (contacts.SliderIndex() >= bySlider.size())
            bySlider.resize(contacts.SliderIndex() + 1);
        for (int i = 0; i < contacts.manifold.getNumContacts(); ++i)
            bySlider[contacts.SliderIndex()].push_back({&contacts.manifold, i, contacts.At(i)});
    }

    std::vector<std::pair<btPersistentManifold*, int>> inner;
    for (std::vector<GroundPoint>& points : bySlider) {
        while (!points.empty()) {
            // A copy, because the partition moves the points about. The first point matches its
            // own plane, so each round takes away at least one point and the loop ends.
            const Plane first = points.front().plane;
            const auto inPlane = std::partition(points.begin(), points.end(), [&](const GroundPoint& point) {
                return glm::dot(point.plane.normal, first.normal) > SameNormalCosine &&
                       std::abs(glm::dot(point.plane.point - first.point, first.normal)) < SamePlaneDistance;
            });
            const bool isAcrossSeam = std::any_of(points.begin(), inPlane, [&](const GroundPoint& point) {
                return point.manifold != points.front().manifold;
            });
            if (isAcrossSeam) {
                // Crossed with an axis almost parallel to it, the normal would leave a vector too
                // short to normalize, hence the second axis for normals near x.
                const Vector3 across =
                    glm::normalize(glm::cross(first.normal, std::abs(first.normal.x) < 0.9f ? Axis::Right : Axis::Up));
                const Vector3 along = glm::cross(first.normal, across);
                std::vector<Vector2> flat;
                for (auto point = points.begin(); point != inPlane; ++point)
                    flat.emplace_back(glm::dot(point->plane.point - first.point, across),
                                      glm::dot(point->plane.point - first.point, along));
                std::vector<bool> isCorner(flat.size());
                for (const std::size_t i : OuterCorners(flat))
                    isCorner[i] = true;
                for (std::size_t i = 0; i < flat.size(); ++i)
                    if (!isCorner[i])
                        inner.emplace_back(points[i].manifold, points[i].index);
            }
            points.erase(points.begin(), inPlane);
        }
    }
    // From the last, so that the indices still hold.
    std::ranges::sort(inner, std::greater{});
    // Bullet fills a hole with the manifold's last point. If 1 and 3 of four points are to go,
    // removing 1 first would move 3 into its slot and leave index 3 past the end.
    for (const auto& [manifold, index] : inner)
        manifold->removeContactPoint(index);
}

}  // namespace

void DropSlidingSeams(BulletWorld& world)
{
    std::vector<GroundContacts> all;
    for (btPersistentManifold* manifold : world.Manifolds()) {
        Body& a = Body::Of(*manifold->getBody0());
        Body& b = Body::Of(*manifold->getBody1());
        if (manifold->getNumContacts() > 0 && a.IsDynamic() != b.IsDynamic() && !a.IsTrigger() && !b.IsTrigger())
            all.push_back({*manifold, a.IsDynamic() ? a : b, a.IsDynamic() ? b : a});
    }

    // Starts with zero normals, which score 0 below, so only a contact that faces upward can
    // become a floor. Without gravity every score is 0, no floor is found, and no point is dropped
    // as an edge.
    std::vector<Plane> floors(world.MovingBodies().size());  // Each slider's most level contact.
    for (const GroundContacts& contacts : all) {
        const Vector3 up = -contacts.slider.GravityGain();
        Plane& floor = floors[contacts.SliderIndex()];
        for (int i = 0; i < contacts.manifold.getNumContacts(); ++i)
            if (const Plane plane = contacts.At(i); glm::dot(plane.normal, up) > glm::dot(floor.normal, up))
                floor = plane;
    }

    // Needs the floors from all manifolds first: an edge may belong to one piece of ground and the
    // floor that it lies in to another.
    for (const GroundContacts& contacts : all)
        if (const Plane& floor = floors[contacts.SliderIndex()]; floor.normal != Vector3(0))
            for (int i = contacts.manifold.getNumContacts() - 1; i >= 0; --i)
                if (IsSeam(contacts.At(i), contacts.ground, floor))
                    contacts.manifold.removeContactPoint(i);
    DropPointsAlongSeams(all);
}

}  // namespace Corvane::Engine
