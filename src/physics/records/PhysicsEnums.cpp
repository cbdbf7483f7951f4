/*
 * Ties each enum of the physics records to the names of its values. The names carry no numbers, so
 * each list follows the order of its enum's declaration, and a value added or moved there must be
 * added or moved here.
 */
#include "physics/records/PhysicsEnums.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<PhysicsMaterialType>& contract)
{
    contract.Values({"Wooden", "Stone", "Paper", "Ice", "Steel", "Rubber", "Balloon", "Sticky", "Sponge"});
}

void Describe(EnumContract<CollisionLayer>& contract)
{
    contract.Values(
        {"Player", "RigidBody", "Machinery", "StaticRoad", "Stopper", "None", "WithoutPlayer", "OnlyPlayer"});
}

void Describe(EnumContract<PhysicsBodyType>& contract)
{
    contract.Values({"Static", "Kinematic", "Rigid"});
}

void Describe(EnumContract<ColliderType>& contract)
{
    contract.Values({"Box", "Sphere", "Mesh"});
}

void Describe(EnumContract<CombinePolicy>& contract)
{
    contract.Values({"GeometricMean", "Minimum", "Maximum", "ArithmeticMean"});
}

}  // namespace Corvane::Tumbra2
