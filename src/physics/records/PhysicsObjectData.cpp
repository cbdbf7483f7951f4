/*
 * Maps an item's body record to its stored form in one chain, on top of the members of the base
 * record. The shape, rigid body and interactive settings are nested records, so their names and
 * checks come from their own contracts. This contract adds no step after reading and lets no
 * member depend on another: the parameters of all three collider shapes are described whichever
 * shape is chosen, and the custom surface values whether or not they are switched on.
 */
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

void PhysicsObjectData::Describe(Contract<PhysicsObjectData>& contract)
{
    // The name and the key of a member are separate strings, and capitalising the one does not
    // always give the other: `boxColliderParameters` goes with `BoxColliderParams`, and
    // `physicsMaterialType` with `PhysicsMaterial`. Neither follows when the C++ member is
    // renamed. The friction and restitution values are described without a range, unlike the mass
    // in the nested rigid body record.
    contract.Name("PhysicsObject")
        .Base<ItemComponentData>()
        .Member("colliderType", &PhysicsObjectData::colliderType, Key{"ColliderType"})
        .Member("boxColliderParameters", &PhysicsObjectData::boxColliderParameters, Key{"BoxColliderParams"})
        .Member("sphereColliderParameters", &PhysicsObjectData::sphereColliderParameters, Key{"SphereColliderParams"})
        .Member("meshColliderParameters", &PhysicsObjectData::meshColliderParameters, Key{"MeshColliderParams"})
        .Member("physicsBodyType", &PhysicsObjectData::physicsBodyType, Key{"PhysicsBodyType"})
        .Member("weldCollider", &PhysicsObjectData::weldCollider, Key{"WeldCollider"})
        .Member("rigidBodyParameters", &PhysicsObjectData::rigidBodyParameters, Key{"RigidBodyParams"})
        .Member("overrideMassDistribution", &PhysicsObjectData::overrideMassDistribution,
                Key{"OverrideMassDistribution"})
        .Member("centerOfMass", &PhysicsObjectData::centerOfMass, Key{"CenterOfMass"})
        .Member("autoGetPhysicsMaterial", &PhysicsObjectData::autoGetPhysicsMaterial, Key{"AutoGetPhysicsMaterial"})
        .Member("physicsMaterialType", &PhysicsObjectData::physicsMaterialType, Key{"PhysicsMaterial"})
        .Member("customPhysicsMaterial", &PhysicsObjectData::customPhysicsMaterial, Key{"CustomPhysicsMaterial"})
        .Member("customFrictionMode", &PhysicsObjectData::customFrictionMode, Key{"CustomFrictionMode"})
        .Member("customFriction", &PhysicsObjectData::customFriction, Key{"CustomFriction"})
        .Member("customRestitutionMode", &PhysicsObjectData::customRestitutionMode, Key{"CustomRestitutionMode"})
        .Member("customRestitution", &PhysicsObjectData::customRestitution, Key{"CustomRestitution"})
        .Member("disableCollisionAudio", &PhysicsObjectData::disableCollisionAudio, Key{"DisableCollisionAudio"})
        .Member("disableCollisionDamage", &PhysicsObjectData::disableCollisionDamage, Key{"DisableCollisionDamage"})
        .Member("disableRollAudio", &PhysicsObjectData::disableRollAudio, Key{"DisableRollAudio"})
        .Member("collisionLayer", &PhysicsObjectData::collisionLayer, Key{"CollisionLayer"})
        .Member("interactive", &PhysicsObjectData::interactive, Key{"Interactive"})
        .Member("interactiveParameters", &PhysicsObjectData::interactiveParameters, Key{"InteractiveParams"})
        .Member("collisionEnterEvent", &PhysicsObjectData::collisionEnterEvent, Key{"CollisionEnterEvent"})
        .Member("collisionStayEvent", &PhysicsObjectData::collisionStayEvent, Key{"CollisionStayEvent"})
        .Member("collisionExitEvent", &PhysicsObjectData::collisionExitEvent, Key{"CollisionExitEvent"});
}

}  // namespace Corvane::Tumbra2
