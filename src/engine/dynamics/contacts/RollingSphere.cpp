#include "engine/dynamics/contacts/RollingSphere.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float BendCosine = 0.9f;    // About 25 degrees. A sharper bend is an obstacle.
constexpr float SameHitTime = 0.05f;  // Of a step.

}  // namespace

void RollingSphere::FindContacts()
{
    std::ranges::sort(_neighbours, {}, &Body::Id);
    _contacts.clear();
    for (Body* other : _neighbours)
        SweepSphere(_body, *other, _contacts);
    _neighbours.clear();
    DropSeams(_contacts, _body);
    MarkImpacts();
}

/// The next facet of a hollow road turns the sphere, and does not bounce it.
bool RollingSphere::ContinuesSupport(const SphereContact& contact) const
{
    return std::ranges::any_of(
        _supports, [&](const Support& support) { return glm::dot(support.normal, contact.normal) > BendCosine; });
}

/// The solver starts from this. From nothing, it would let a heavy sphere sink into a light body.
float RollingSphere::ExpectedImpulse(const SphereContact& contact) const
{
    if (contact.other->IsDynamic())
        for (const Support& support : _supports)
            if (support.body == contact.other->Id() && glm::dot(support.normal, contact.normal) > BendCosine)
                return support.steadyImpulse;
    return 0;
}

/// Only the first hit of the step is an impact: after it the sphere is going elsewhere.
void RollingSphere::MarkImpacts()
{
    float firstHit = 1;
    for (SphereContact& contact : _contacts) {
        contact.isImpact = contact.hitTime && contact.closingSpeed > LeastBounceSpeed && !ContinuesSupport(contact);
        if (contact.isImpact)
            firstHit = std::min(firstHit, *contact.hitTime);
    }
    for (SphereContact& contact : _contacts)
        contact.isImpact = contact.isImpact && *contact.hitTime <= firstHit + SameHitTime;
}

/// The solver bounces the speed that the step began with. By the time of the hit, gravity has added to it.
float RollingSphere::SpeedGainBy(const SphereContact& impact) const
{
    return 1 - 2 * *impact.hitTime * glm::dot(_body.GravityGain(), impact.normal) / impact.closingSpeed;
}

void RollingSphere::HandToSolver(btDispatcher& dispatcher)
{
    const SphereGeometry sphere = *_body.WorldSphere();
    for (const SphereContact& contact : _contacts) {
        // Across a gap the solver would only slow the sphere down. An impact is solved whole, as if it were now.
        const float distance = contact.isImpact ? std::min(contact.gap, 0.0f) : contact.gap;
        btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(contact.normal), distance);
        point.m_positionWorldOnA = ToBullet(sphere.center - contact.normal * sphere.radius);
        point.m_positionWorldOnB = ToBullet(contact.point);
        point.m_appliedImpulse = ExpectedImpulse(contact);

        const SurfaceMaterial& own = _body.Collider().material;
        const SurfaceMaterial& other = contact.other->Collider().material;
        point.m_combinedFriction = CombinedFriction(own, other);
        point.m_combinedRestitution = contact.isImpact ? CombinedRestitution(own, other) * SpeedGainBy(contact) : 0;

        _manifolds.push_back(dispatcher.getNewManifold(&_body.Rigid(), &contact.other->Rigid()));
        _manifolds.back()->addManifoldPoint(point, true);
    }
}

/// The sphere bounced early, by the width of the gap. Shifting it makes up for the way there and back.
void RollingSphere::FinishImpacts()
{
    btRigidBody& rigid = _body.Rigid();
    Vector3 shift;
    _supports.clear();
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const SphereContact& contact = _contacts[i];
        const btManifoldPoint& point = _manifolds[i]->getContactPoint(0);
        const bool hasPushed = point.getAppliedImpulse() > 0;
        if (hasPushed || contact.clearance <= PartingDistance)
            _supports.push_back(
                {contact.other->Id(), contact.normal, contact.isImpact ? 0 : point.getAppliedImpulse()});
        if (hasPushed && contact.isImpact) {
            const float share = rigid.getInvMass() / (rigid.getInvMass() + contact.other->Rigid().getInvMass());
            const float owed = contact.gap * (1 + point.m_combinedRestitution) * share;
            shift -= contact.normal * std::max(owed + glm::dot(shift, contact.normal), 0.0f);
        }
    }
    rigid.translate(ToBullet(shift) * rigid.getLinearFactor());
}

void RollingSphere::TakeBack(btDispatcher& dispatcher)
{
    for (btPersistentManifold* manifold : _manifolds)
        dispatcher.releaseManifold(manifold);
    _manifolds.clear();
}

}  // namespace Corvane::Engine
