#pragma once

#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

/// A trigger volume: its shape, the layers that it notices and the events that it delivers.
struct TriggerData : ItemComponentData {
    bool triggerWithPlayer = true;
    bool triggerWithRigidBody = true;
    bool triggerWithMachinery = true;
    bool triggerWithStaticRoad = false;
    bool triggerWithStopper = false;
    bool triggerWithWithoutPlayer = false;
    bool triggerWithOnlyPlayer = false;
    bool triggerWithNone = false;
    bool triggerEnterEvent = false;
    bool triggerStayEvent = false;
    bool triggerExitEvent = false;
    ColliderType colliderType = ColliderType::Box;
    BoxColliderParameters boxColliderParameters;
    SphereColliderParameters sphereColliderParameters;
    MeshColliderParameters meshColliderParameters;

    void CheckDataVersion() override;
    static void Describe(Contract<TriggerData>& contract);
};

}  // namespace Corvane::Tumbra2
