/*
 * Turns the contacts of a finished physics step into damage for balls and into impact and rolling
 * sounds. Damage and impact sounds both judge a hit by the velocity the body had before it, which
 * `LastVelocityData` holds. That fixes the order of the systems: damage, then sounds, and only
 * then is the held velocity replaced by the current one for the next step. The findings go out
 * through `EnvironmentInteractManager`; the only component written here is `LastVelocityData`.
 */
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "physics/Components.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

// In m/s, compared with the unscaled result of `Strength`; a hit of exactly this speed already
// harms.
constexpr float WeakestHarmfulHit = 0.5f;
constexpr float VolumePerStrength = 0.105f;
// Compared after scaling by `VolumePerStrength`, so a hit must take about 0.08 / 0.105 = 0.76 m/s
// to be heard. One of 0.6 m/s harms the ball without a sound.
constexpr float FaintestHit = 0.08f;

/// The speed that the hit took from the body, in m/s; less for a glancing blow, and 0 for a body that stood still.
float Strength(const EntityManager& entities, Entity body, const BodyContact& contact)
{
    // Impulse times inverse mass is a change of speed, and the dot product keeps the share along
    // the old heading. With an impulse of 6 and an inverse mass of 0.5, a head-on hit gives 3, and
    // one at 60 degrees to the normal gives 1.5. `abs` makes it irrelevant which way the normal
    // points.
    const Vector3 heading = Normalized(entities.Get<LastVelocityData>(body).Linear);
    return std::abs(contact.impulse * glm::dot(contact.normal, heading)) * entities.Get<BodyMass>(body).inverseMass;
}

bool IsActiveBall(const EntityManager& entities, Entity body)
{
    const PlayerTag* player = entities.Find<PlayerTag>(body);
    return player && player->activated;
}

void ReportHit(const EntityManager& entities, Entity body, const BodyContact& contact)
{
    const auto& own = entities.Get<PhysicsAudioData>(body);
    const auto& other = entities.Get<PhysicsAudioData>(contact.other);
    const float volume = Strength(entities, body, contact) * VolumePerStrength;
    // Either of the two bodies can mute the hit.
    if (!own.disableCollisionAudio && !other.disableCollisionAudio && volume >= FaintestHit)
        EnvironmentInteractManager::Instance()->OnObjectCollide(own.audioType, other.audioType, contact.point, volume);
}

void ReportRolling(const EntityManager& entities, Entity ball, Entity ground, const BodyContact& contact,
                   OnPlayerRollCollideBuffer& roll)
{
    const auto& sound = entities.Get<PhysicsAudioData>(ground);
    if (sound.disableRollAudio)
        return;
    // Sent before the test for static ground, so a ball on a moving body is heard but leaves no
    // roll record.
    EnvironmentInteractManager::Instance()->OnPlayerRollAudio(sound.audioType,
                                                              entities.Get<LastVelocityData>(ball).Linear);

    const auto& road = entities.Get<PhysicsObjectTag>(ground);
    // The order of the tests matters: ground that is not static must not raise the count. The
    // first two static contacts fill the two records; further ones only raise the count.
    if (road.physicsBodyType != PhysicsBodyType::Static || ++roll.rollCount > 2)
        return;
    CollisionEvent& record = roll.rollCount == 1 ? roll.collisionPos1 : roll.collisionPos2;
    record = {CollisionEvent::CollisionEventType::Stay,
              road.ID,
              entities.Get<PhysicsObjectTag>(ball).ID,
              contact.impulse,
              contact.point,
              contact.normal};
}

void ReportSounds(const EntityManager& entities, Entity body, const ContactEvents& contacts)
{
    OnPlayerRollCollideBuffer roll;
    try {
        for (const BodyContact& contact : contacts.entries) {
            if (contact.state == TouchState::Enter)
                ReportHit(entities, body, contact);
            else if (contact.state == TouchState::Stay && IsActiveBall(entities, body))
                ReportRolling(entities, body, contact.other, contact, roll);
            else if (contact.state == TouchState::Stay && IsActiveBall(entities, contact.other))
                ReportRolling(entities, contact.other, body, contact, roll);
        }
    } catch (const std::exception& error) {
        // An exception ends the loop for this body alone. Rolls counted before it are still sent
        // below, and the other bodies still get their turn.
        Log::Info("ECS EXCEPTION ============= {}", ErrorText(error));
    }
    if (roll.rollCount > 0) {
        roll.playerPos1 = roll.playerPos2 = entities.Get<LocalTransform>(body).position;
        EnvironmentInteractManager::Instance()->OnPlayerRollCollide(roll);
    }
}

}  // namespace

CollisionDamageSystem::CollisionDamageSystem()
{
    RunAfter<DynamicsSystem>();
    RunWhileAny<PlayerTag>();
}

void CollisionDamageSystem::Update(EntityManager& entities)
{
    entities.Each<const PlayerTag, const ContactEvents>(
        [&](Entity ball, const PlayerTag& player, const ContactEvents& contacts) {
            for (const BodyContact& contact : contacts.entries) {
                // Only the first touch harms; a ball that rests or rolls on something takes
                // nothing from it.
                if (contact.state != TouchState::Enter ||
                    entities.Get<PhysicsAudioData>(contact.other).disableCollisionDamage)
                    continue;
                if (const float damage = Strength(entities, ball, contact); damage >= WeakestHarmfulHit)
                    EnvironmentInteractManager::Instance()->OnPlayerReceiveCollideDamage(player.ballType, damage);
            }
        });
}

RoadCollisionAudioSystem::RoadCollisionAudioSystem()
{
    RunAfter<CollisionDamageSystem>();
    RunBefore<WaterBuoyancySystem>();
    RunWhileAny<PhysicsAudioData>();
}

void RoadCollisionAudioSystem::Update(EntityManager& entities)
{
    entities.Each<const LastVelocityData, const ContactEvents>(
        [&](Entity body, const LastVelocityData&, const ContactEvents& contacts) {
            ReportSounds(entities, body, contacts);
        });
}

LastVelocitySystem::LastVelocitySystem()
{
    RunAfter<RoadCollisionAudioSystem>();
    RunWhileAny<LastVelocityData>();
}

void LastVelocitySystem::Update(EntityManager& entities)
{
    // By now the current velocity already includes the bounce, so it cannot tell how fast a body
    // came in. The copy made here is what the next step's hits are measured against.
    entities.Each<LastVelocityData, const BodyVelocity>(
        [](Entity, LastVelocityData& last, const BodyVelocity& velocity) { last.Linear = velocity.linear; });
}

}  // namespace Corvane::Tumbra2
