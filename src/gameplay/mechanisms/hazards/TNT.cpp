/*
 * A hard enough collision, or any touch by a hot enough ball, sets off one blast. It hurts the
 * ball according to distance, raises the level's explosion event, pushes nearby bodies and
 * destroys the crate's entity. The expolode flag then turns away further collisions until the next
 * life starts.
 */
#include "gameplay/mechanisms/hazards/TNT.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallLimits.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/effects/Feedback.h"
#include "level/components/PhysicsObject.h"
#include "physics/environment/AddExplosionForce.h"

namespace Corvane::Tumbra2 {

constexpr float HeardWithin = 25;

void TNT::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { expolode = false; });
}

void TNT::ExecuteOnCollisionEnter(const CollisionEvent& event)
{
    if (expolode || !IsSetOffBy(event))
        return;
    Log::Info("<color=#ffaa00>TNT Impluse: {}</color>", NumberText::General(event.impulse));
    if (!debug)
        Explode();
}

bool TNT::IsSetOffBy(const CollisionEvent& event) const
{
    // With a threshold of 10, the ball needs an impulse of 5 and other bodies need 10; at ignition
    // temperature the ball needs none.
    if (const PlayerBall* ball = PhysicsObjectIsPlayer(OtherBody(event)))
        return ball->Temperature() >= BallLimits::IgnitionTemperature || event.impulse >= impulseThreshold / 2;
    return event.impulse >= impulseThreshold;
}

void TNT::Explode()
{
    // Set before the effects, so a collision reported during the blast cannot start a second one.
    expolode = true;
    const Vector3 center = GetTransform().Position();
    PlayerBall& ball = *PlayerSpawner::Instance()->currentPlayerBall;
    // With a range of 8, a ball at distance 6 takes half the damage and one at 4 takes all of it;
    // from 8 outward it is not hurt.
    if (const float distance = glm::distance(center, ball.GetTransform().Position()); distance < explosionRange)
        ball.GetDamage(damage * InverseLerp(explosionRange, explosionRange / 2, distance));

    // A standard exception from a listener is only logged. If it escaped, the crate would stay in
    // place, already marked as exploded.
    try {
        LevelManager::Instance()->onTntExploded(center);
    } catch (const std::exception& error) {
        Log::Info("{}", ErrorText(error));
    }

    Object().SetActive(false);
    // The push comes before DestroyEntity because the search leaves the crate out by comparing
    // each hit with its entity.
    AddExplosionRange(center);
    physicsObject->DestroyEntity();
    Feedback::ShowEffect(VFXType::ExplosionParticle, {center, {}});
    Feedback::PlayAt(audioClip, center, 1, Random::Shared().Range(0.8f, 1.2f), HeardWithin);
}

void TNT::AddExplosionRange(Vector3 center) const
{
    for (const DistanceHit& hit : DynamicsSystem::Current().FindNear(center, explosionRange))
        if (hit.entity != physicsObject->entity)
            AddExplosionForce::AddExplosionToEntity(hit.entity, center, hit.position, explosionForce, explosionVelocity,
                                                    explosionRange);
}

void TNT::Describe(Contract<TNT>& contract)
{
    contract.Member("explosionForce", &TNT::explosionForce)
        .Member("explosionVelocity", &TNT::explosionVelocity)
        .Member("explosionRange", &TNT::explosionRange)
        .Member("damage", &TNT::damage)
        .Member("impulseThreshold", &TNT::impulseThreshold)
        .Member("debug", &TNT::debug)
        .Member("audioClip", &TNT::audioClip);
}

}  // namespace Corvane::Tumbra2
