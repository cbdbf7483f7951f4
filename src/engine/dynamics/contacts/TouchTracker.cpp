/*
 * Turns the contacts of a step into enter, stay and exit entries in the buffers of the entities
 * concerned. AddManifold and AddOverlap collect touches in any order; FillBuffers merges them by
 * pair and compares them with the pairs kept from the step before. Entries pile up over successive
 * calls of FillBuffers until ClearBuffers empties them.
 */
#include "engine/dynamics/contacts/TouchTracker.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float LeastNormalWeight = 1e-3f;  // So that a contact that does not push has a normal too.

bool Reports(const Body& body)
{
    return body.Collider().material.response == CollisionResponse::CollideAndReport;
}

template <class Buffer>
void Clear(EntityManager& entities, std::vector<Entity>& filled)
{
    // An entity is listed once for each entry it received, so it may come up again here, and its
    // buffer may be gone by now.
    for (const Entity entity : filled)
        if (Buffer* buffer = entities.Pool<Buffer>().Find(entity))
            buffer->entries.clear();
    filled.clear();
}

}  // namespace

// Keeps sums and a count instead of averages, so that touches can be merged in any order. Report
// does the division.
void TouchTracker::Touch::Merge(const Touch& more)
{
    distance = std::min(distance, more.distance);
    impulse += more.impulse;
    pointCount += more.pointCount;
    pointSum += more.pointSum;
    normalSum += more.normalSum;
}

void TouchTracker::ClearBuffers()
{
    Clear<ContactEvents>(_entities, _withContacts);
    Clear<TriggerEvents>(_entities, _withOverlaps);
}

void TouchTracker::AddOverlap(const Body& trigger, const Body& other)
{
    _found.push_back({trigger.Id(), other.Id(), true});
}

void TouchTracker::AddManifold(const btPersistentManifold& manifold)
{
    const Body& a = Body::Of(*manifold.getBody0());
    const Body& b = Body::Of(*manifold.getBody1());
    const bool isTrigger = a.IsTrigger() || b.IsTrigger();
    if (!isTrigger && !Reports(a) && !Reports(b))
        return;

    Touch touch{.first = std::min(a.Id(), b.Id()), .second = std::max(a.Id(), b.Id()), .distance = PartingDistance};
    // Bullet's normal points from b to a. The sign makes it run from first to second, or two
    // manifolds that list the same pair in opposite order would cancel out.
    const float towardSecond = a.Id() == touch.second ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const float impulse = point.getAppliedImpulse();
        if (impulse > 0 || point.getDistance() <= PartingDistance)
            touch.Merge(
                {.distance = point.getDistance(),
                 .impulse = impulse,
                 .pointCount = 1,
                 .pointSum = FromBullet(point.getPositionWorldOnB()),
                 .normalSum = FromBullet(point.m_normalWorldOnB) * (towardSecond * (impulse + LeastNormalWeight))});
    }

    // A trigger needs real overlap; for solid bodies one point that pushes or lies within the
    // parting distance is enough.
    if (isTrigger && touch.distance <= 0)
        a.IsTrigger() ? AddOverlap(a, b) : AddOverlap(b, a);
    else if (!isTrigger && touch.pointCount > 0)
        _found.push_back(touch);
}

void TouchTracker::MergeFound()
{
    std::ranges::sort(_found, {}, &Touch::Key);
    std::size_t count = 0;
    for (const Touch& touch : _found) {
        if (count > 0 && _found[count - 1].Key() == touch.Key())
            _found[count - 1].Merge(touch);
        else
            _found[count++] = touch;
    }
    _found.resize(count);
}

void TouchTracker::FillBuffers()
{
    MergeFound();
    // Both lists are sorted by key, so one pass pairs them up. Old keys that are passed over have
    // ended.
    auto old = _lasting.begin();
    std::size_t count = 0;
    for (const Touch& touch : _found) {
        for (; old != _lasting.end() && old->Key() < touch.Key(); ++old)
            Report(*old, TouchState::Exit);
        // A pair 3 mm apart that does not push goes on if it touched before, but cannot begin.
        // Skipped pairs are not stored, so they cause no exit later.
        const bool stays = old != _lasting.end() && old->Key() == touch.Key();
        if (stays)
            ++old;
        else if (touch.impulse <= 0 && touch.distance > TouchDistance)
            continue;
        Report(touch, stays ? TouchState::Stay : TouchState::Enter);
        _found[count++] = touch;
    }
    for (; old != _lasting.end(); ++old)
        Report(*old, TouchState::Exit);

    _found.resize(count);
    // What was reported becomes the list to compare with next time, still in key order.
    _lasting.swap(_found);
    _found.clear();
}

template <class Buffer, class Entry>
void TouchTracker::Append(Entity owner, const Entry& entry, std::vector<Entity>& filled)
{
    if (Buffer* buffer = _entities.Pool<Buffer>().Find(owner)) {
        buffer->entries.push_back(entry);
        filled.push_back(owner);
    }
}

void TouchTracker::Report(const Touch& touch, TouchState state)
{
    const bool isExit = state == TouchState::Exit;
    if (isExit && !(_entities.Exists(touch.first) && _entities.Exists(touch.second)))
        return;
    if (touch.isTrigger)
        return Append<TriggerEvents>(touch.first, TriggerOverlap{touch.second, state}, _withOverlaps);

    // AddManifold stores no solid touch without points, so the count is not zero. On exit, point
    // and normal are those of the last touch.
    BodyContact contact{touch.second, state, isExit ? 0 : touch.impulse,
                        touch.pointSum / static_cast<float>(touch.pointCount), Normalized(touch.normalSum)};
    Append<ContactEvents>(touch.first, contact, _withContacts);
    contact.other = touch.first;
    Append<ContactEvents>(touch.second, contact, _withContacts);
}

}  // namespace Corvane::Engine
