#pragma once

#include "engine/scene/BehaviourTypes.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class World;
}

namespace Corvane::Tumbra2 {

void AddPhysicsTypes(BehaviourTypes& types);
/// The engine's dynamics, and the game's systems around it.
void AddPhysicsSystems(World& world);

}  // namespace Corvane::Tumbra2
