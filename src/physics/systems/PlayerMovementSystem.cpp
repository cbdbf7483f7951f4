/*
 * Steers each activated ball by changing its velocity directly, before the physics step that will
 * move it. The camera rig supplies one direction for all balls, and `ApplySpeed` turns it into a
 * push and a matching spin.
 */
#include "engine/dynamics/BodyMotion.h"
#include "physics/Components.h"
#include "physics/Services.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

void ApplySpeed(BodyVelocity& velocity, const InteractivePowerData& drive, Quaternion rotation, Vector3 direction)
{
    // Empty power scales the time, and so push and spin alike. No mass enters, so `moveForce` acts
    // as an acceleration: 10 over 0.02 s adds 0.2 m/s.
    const float seconds = Time::FixedDeltaTime * (drive.emptyPower ? drive.multiplierPowerd : 1);
    // With up as +y, steering along +z spins about +x, which carries the top of the ball forward.
    const Vector3 rollAxis = Inverse(rotation) * glm::cross(Axis::Up, direction);  // In the ball's own frame.
    velocity.linear += direction * (drive.moveForce * seconds);
    velocity.angular += rollAxis * (drive.torqueForce * seconds);
}

}  // namespace

PlayerMovementSystem::PlayerMovementSystem()
{
    RunBefore<BeforePhysicsUpdateSystem>();
    RunWhileAny<PlayerTag>();
}

void PlayerMovementSystem::Update(EntityManager& entities)
{
    const RunningLevel* level = Service<RunningLevel>::Find();
    if (!level || !level->IsSteerable())
        return;

    const Vector3 direction = Service<CameraRig>::Get().GetMoveDirection();
    entities.Each<const PlayerTag, const InteractivePowerData, const LocalTransform, BodyVelocity>(
        [&](Entity, const PlayerTag& player, const InteractivePowerData& drive, const LocalTransform& body,
            BodyVelocity& velocity) {
            if (!player.activated)
                return;
            ApplySpeed(velocity, drive, body.rotation, direction);
            // The normalized length tells only whether the player steers, not how hard.
            if (drive.multiplier != 0)
                EnvironmentInteractManager::Instance()->OnPlayerUsePower(glm::length(Normalized(direction)));
        });
}

}  // namespace Corvane::Tumbra2
