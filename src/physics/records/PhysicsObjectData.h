#pragma once

#include "physics/records/ItemComponentData.h"
#include "physics/records/PhysicsParameters.h"
#include "physics/records/SurfaceParameters.h"

namespace Corvane::Tumbra2 {

/// An item's body. By default it is a piece of stone road.
struct PhysicsObjectData : ItemComponentData {
    ColliderType colliderType = ColliderType::Mesh;
    BoxColliderParameters boxColliderParameters;
    SphereColliderParameters sphereColliderParameters;
    MeshColliderParameters meshColliderParameters;

    PhysicsBodyType physicsBodyType = PhysicsBodyType::Static;
    bool weldCollider = false;  ///< Documents hold it, but the engine smooths every seam without being asked.
    RigidBodyParameters rigidBodyParameters;
    bool overrideMassDistribution = false;
    Float3 centerOfMass;

    // The road's own material goes before the custom one, and that before the type.
    bool autoGetPhysicsMaterial = false;
    PhysicsMaterialType physicsMaterialType = PhysicsMaterialType::Stone;
    bool customPhysicsMaterial = false;
    CombinePolicy customFrictionMode = CombinePolicy::GeometricMean;
    float customFriction = 0.2f;
    CombinePolicy customRestitutionMode = CombinePolicy::GeometricMean;
    float customRestitution = 0.2f;

    bool disableCollisionAudio = false;
    bool disableCollisionDamage = false;
    bool disableRollAudio = false;
    CollisionLayer collisionLayer = CollisionLayer::StaticRoad;

    bool interactive = false;  ///< Mechanisms treat it as they do the ball.
    InteractiveParameters interactiveParameters;

    bool collisionEnterEvent = false;
    bool collisionStayEvent = false;
    bool collisionExitEvent = false;

    static void Describe(Contract<PhysicsObjectData>& contract);
};

}  // namespace Corvane::Tumbra2
