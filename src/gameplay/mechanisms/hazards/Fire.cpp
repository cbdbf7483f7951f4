/*
 * Each trigger-stay event from the ball adds this volume's temperature and weight to the ball's
 * target temperature; other bodies that pass the layer filter have no effect here.
 */
#include "gameplay/mechanisms/hazards/Fire.h"

#include "gameplay/ball/PlayerBall.h"

namespace Corvane::Tumbra2 {

Fire::Fire()
    : TriggerExecutor(
          {.stay = true, .layers = {CollisionLayer::Player, CollisionLayer::RigidBody, CollisionLayer::Machinery}})
{
}

void Fire::ExecuteOnTriggerStay(const TriggerEvent& event)
{
    if (PlayerBall* ball = TriggerItemIsPlayer(event))
        ball->AddTargetTemperature(temperature, weight);
}

void Fire::Describe(Contract<Fire>& contract)
{
    contract.Member("temperature", &Fire::temperature).Member("weight", &Fire::weight);
}

}  // namespace Corvane::Tumbra2
