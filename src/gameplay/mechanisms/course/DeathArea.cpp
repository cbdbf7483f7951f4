/*
 * Ends the ball's life, or destroys another body, on entry into a volume or on contact with a
 * solid body. What was met is looked up from the event; deaths go to the level manager, and the
 * removal of bodies to the spawner.
 */
#include "gameplay/mechanisms/course/DeathArea.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallLimits.h"
#include "gameplay/ball/PlayerSpawner.h"

namespace Corvane::Tumbra2 {

void DeathArea::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    PhysicsObject* body = GetPhysicsObject(event);
    const PlayerBall* ball = PhysicsObjectIsPlayer(body);
    // A ball that is not activated is destroyed without a call to `CallDeath`.
    if (ball && ball->activated)
        LevelManager::Instance()->CallDeath();
    else if (ball)
        PlayerSpawner::Instance()->DestroyBall(true);
    else if (!onlyDestroyPlayer)
        PlayerSpawner::Instance()->DestroyPhysicsObject(body, true);
}

void DeathArea::Describe(Contract<DeathArea>& contract)
{
    contract.Member("onlyDestroyPlayer", &DeathArea::onlyDestroyPlayer);
}

// With `useDamage` the ball is given lethal damage, and `CallDeath` is not called from here.
void DeathPhysicsObject::ExecuteOnCollisionEnter(const CollisionEvent& event)
{
    PhysicsObject* body = OtherBody(event);
    if (!body)
        Log::Info("Target physics object is null!");
    else if (!PhysicsObjectIsPlayer(body))
        PlayerSpawner::Instance()->DestroyPhysicsObject(body, true);
    else if (useDamage)
        PlayerSpawner::Instance()->currentPlayerBall->GetDamage(BallLimits::LethalDamage);
    else
        LevelManager::Instance()->CallDeath();
}

void DeathPhysicsObject::Describe(Contract<DeathPhysicsObject>& contract)
{
    contract.Member("useDamage", &DeathPhysicsObject::useDamage);
}

}  // namespace Corvane::Tumbra2
