/*
 * Registers the behaviours of physics with a type table, and its systems with an entity world. A
 * new behaviour or system goes into the matching list, and its header must be included here
 * because the calls name the type itself.
 */
#include "physics/PhysicsTypes.h"

#include "engine/entities/World.h"
#include "physics/PhysicsManager.h"
#include "physics/builders/EntityTracker.h"
#include "physics/builders/PhysicsMaterialLoader.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/environment/MeltSnowElement.h"
#include "physics/events/EventManagers.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {

void AddPhysicsTypes(BehaviourTypes& types)
{
    types.Add<CollisionEventManager>();
    types.Add<EntityTracker>();
    types.Add<EnvironmentInteractManager>();
    types.Add<MeltSnowElement>();
    types.Add<PhysicsManager>();
    types.Add<PhysicsMaterialLoader>();
    types.Add<TriggerManager>();
}

// The world receives PlayerMovementSystem and BeforePhysicsUpdateSystem ahead of DynamicsSystem,
// the others after it and DestroySystem last. Place a new system with regard to that sequence.
void AddPhysicsSystems(World& world)
{
    world.AddSystem<PlayerMovementSystem>();
    world.AddSystem<BeforePhysicsUpdateSystem>();
    // Takes the entity manager of this same world, which ties the engine's step to the entities of
    // this world.
    world.AddSystem<DynamicsSystem>(world.Entities());
    world.AddSystem<CollisionDamageSystem>();
    world.AddSystem<RoadCollisionAudioSystem>();
    world.AddSystem<LastVelocitySystem>();
    world.AddSystem<CollisionSystem>();
    world.AddSystem<WaterBuoyancySystem>();
    world.AddSystem<ForceFieldSystem>();
    world.AddSystem<RotationSpringJointSystem>();
    world.AddSystem<SimpleMovingRoadSystem>();
    world.AddSystem<TriggerSystem>();
    world.AddSystem<WaterSurfaceSystem>();
    world.AddSystem<ForceThresholdSystem>();
    world.AddSystem<SyncEntityTransformSystem>();
    world.AddSystem<AfterPhysicsUpdateSystem>();
    world.AddSystem<TimerTickSystem>();
    world.AddSystem<DestroySystem>();
}

}  // namespace Corvane::Tumbra2
