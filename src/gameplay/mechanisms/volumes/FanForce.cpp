/*
 * Gives a fan its wind and spins its model. FanForce attaches the force and the scaled box height
 * to a trigger entity, while FanRotate turns a transform independently of it.
 */
#include "gameplay/mechanisms/volumes/FanForce.h"

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2 {

void FanForce::ConvertToEntity()
{
    entity = CreateTrigger();
    DefaultWorld::Entities().Set(entity, ForceFieldData{Axis::Up * force});
    DefaultWorld::Entities().Set(entity, FanForceFieldData{ScaledSize().y});
}

void FanForce::Update()
{
    // Only position and rotation follow the object; a later change of scale leaves the box and the
    // wind's height as built.
    if (autoSyncTransform && DefaultWorld::Entities().Exists(entity))
        DefaultWorld::Entities().Set(entity, LocalTransform{GetTransform().Position(), GetTransform().Rotation()});
}

void FanForce::Describe(Contract<FanForce>& contract)
{
    contract.Base<BoxVolume>()
        .Member("force", &FanForce::force)
        .Member("autoSyncTransform", &FanForce::autoSyncTransform);
}

void FanRotate::FixedUpdate()
{
    // Wrapped on each axis, so 350 plus 20 becomes 10, and the floats keep their precision over a
    // long run.
    _angles = glm::mod(_angles + rotateSpeed * Time::FixedDeltaTime, 360.0f);
    GetTransform().SetLocalRotation(FromEuler(_angles));
}

}  // namespace Corvane::Tumbra2
