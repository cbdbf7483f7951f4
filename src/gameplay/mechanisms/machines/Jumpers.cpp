/*
 * JumpBoard restarts its way path when a rigid body is in its trigger, then ignores further stay
 * events for a fixed time. JumpBox instead changes the velocity of an entering body directly, with
 * a thrust along its own up axis.
 */
#include "gameplay/mechanisms/machines/Jumpers.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerBall.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"
#include "level/paths/WayPath.h"

namespace Corvane::Tumbra2 {

constexpr float JumpSeconds = 1.5f;

void JumpBoard::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { JumpEnd(); });
}

void JumpBoard::ExecuteOnTriggerStay(const TriggerEvent& event)
{
    WayPath* path = wayPathItem->GetItemComponent<WayPath>();
    if (isJumping || !IsRigid(GetPhysicsObject(event)) || !path)
        return;
    path->Stop();
    path->StartMove();
    isJumping = true;
    CallAfter(JumpSeconds, [this] { JumpEnd(); });
}

void JumpBoard::JumpEnd()
{
    // A new life can begin while a jump's timer is still pending. Left running, that call would
    // cut a later jump short.
    CancelDelayedCalls();
    isJumping = false;
}

void JumpBoard::Describe(Contract<JumpBoard>& contract)
{
    contract.Member("wayPathItem", &JumpBoard::wayPathItem);
}

void JumpBox::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    PhysicsObject* body = GetPhysicsObject(event);
    if (!body)
        return;
    if (PlayerBall* ball = PhysicsObjectIsPlayer(body))
        ball->SpawnJumpBoxEffect();
    const BodyVelocity velocity = body->GetVelocity();
    // Only the linear part is changed; the body keeps its spin.
    body->SetVelocity(Thrown(velocity.linear, body->GetInverseMass()), velocity.angular);
}

Vector3 JumpBox::Thrown(Vector3 velocity, float inverseMass) const
{
    const Vector3 thrust = GetTransform().Up() * value;
    switch (addForceType) {
    // A thrust of 10 on a body of mass 2 adds 5 here but 10 under AddVelocity. SetVelocity
    // discards the old motion, sideways part included.
    case AddForceType::AddForce: return velocity + thrust * inverseMass;
    case AddForceType::AddVelocity: return velocity + thrust;
    case AddForceType::SetVelocity: return thrust;
    }
    throw OutOfRangeError("addForceType", addForceType);
}

void JumpBox::Describe(Contract<JumpBox>& contract)
{
    contract.Member("addForceType", &JumpBox::addForceType).Member("value", &JumpBox::value);
}

}  // namespace Corvane::Tumbra2
