#include "engine/dynamics/contacts/SlidingSeams.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/BulletMath.h"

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
    return !above || !above->isFace || glm::dot(above->normal, contact.normal) < SameNormalCosine;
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

    std::vector<Plane> floors(world.MovingBodies().size());  // Each slider's most level contact.
    for (const GroundContacts& contacts : all) {
        const Vector3 up = -contacts.slider.GravityGain();
        Plane& floor = floors[contacts.SliderIndex()];
        for (int i = 0; i < contacts.manifold.getNumContacts(); ++i)
            if (const Plane plane = contacts.At(i); glm::dot(plane.normal, up) > glm::dot(floor.normal, up))
                floor = plane;
    }

    for (const GroundContacts& contacts : all)
        if (const Plane& floor = floors[contacts.SliderIndex()]; floor.normal != Vector3(0))
            for (int i = contacts.manifold.getNumContacts() - 1; i >= 0; --i)
                if (IsSeam(contacts.At(i), contacts.ground, floor))
                    contacts.manifold.removeContactPoint(i);
}

}  // namespace Corvane::Engine
