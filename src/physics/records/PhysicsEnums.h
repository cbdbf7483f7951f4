#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// In the order of the ball types.
enum class PhysicsMaterialType { Wooden, Stone, Paper, Ice, Steel, Rubber, Balloon, Sticky, Sponge };
/// Which layers meet is content: see Templates/Managers/Physics.
enum class CollisionLayer { Player, RigidBody, Machinery, StaticRoad, Stopper, None, WithoutPlayer, OnlyPlayer };
enum class PhysicsBodyType { Static, Kinematic, Rigid };
enum class ColliderType { Box, Sphere, Mesh };
/// How the values of two surfaces become one.
enum class CombinePolicy { GeometricMean, Minimum, Maximum, ArithmeticMean };

void Describe(EnumContract<PhysicsMaterialType>& contract);
void Describe(EnumContract<CollisionLayer>& contract);
void Describe(EnumContract<PhysicsBodyType>& contract);
void Describe(EnumContract<ColliderType>& contract);
void Describe(EnumContract<CombinePolicy>& contract);

}  // namespace Corvane::Tumbra2
