/*
 * Holds the small systems around the physics step: one pumps input before it, and the others copy
 * poses to scene objects, tick the timers and destroy tagged entities after it. Their constructors
 * declare the order, which does the real work here.
 */
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "engine/host/Host.h"
#include "framework/input/InputUpdate.h"
#include "physics/Components.h"
#include "physics/FrameTimer.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {

BeforePhysicsUpdateSystem::BeforePhysicsUpdateSystem()
{
    RunBefore<DynamicsSystem>();
    RunWhileAny<LevelManagerTag>();
}

void BeforePhysicsUpdateSystem::Update(EntityManager&)
{
    if (!InputUpdate::inputSystemUseUpdate)
        Host::Current().input.Pump();
}

SyncEntityTransformSystem::SyncEntityTransformSystem()
{
    // Waiting for `ForceThresholdSystem` keeps objects from showing a nudge that it takes back.
    RunAfter<DynamicsSystem, ForceThresholdSystem>();
    RunBefore<AfterPhysicsUpdateSystem>();
    RunWhileAny<LevelManagerTag>();
}

void SyncEntityTransformSystem::Update(EntityManager& entities)
{
    entities.Each<const SyncEntityTransformTag, const LocalTransform>(
        [](Entity, const SyncEntityTransformTag& follower, const LocalTransform& body) {
            // A follower may have no object; its body is then simulated without one.
            if (follower.object)
                follower.object->transform.SetPose(body.ToPose());
        });
}

TimerTickSystem::TimerTickSystem()
{
    RunAfter<AfterPhysicsUpdateSystem>();
    RunBefore<DestroySystem>();
    RunWhileAny<LevelManagerTag>();
}

void TimerTickSystem::Update(EntityManager&)
{
    FrameTimer::Tick();
}

DestroySystem::DestroySystem()
{
    // Tagged entities stay until the sounds are reported and the velocities kept, so those systems
    // can still read them.
    RunAfter<LastVelocitySystem>();
    RunWhileAny<LevelManagerTag>();
}

void DestroySystem::Update(EntityManager& entities)
{
    entities.Each<const DestroyTag>([&](Entity entity, const DestroyTag&) { entities.Destroy(entity); });
}

}  // namespace Corvane::Tumbra2
