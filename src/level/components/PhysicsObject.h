#pragma once

#include "engine/core/CallbackList.h"
#include "engine/dynamics/BodyMotion.h"
#include "level/items/ItemComponent.h"
#include "level/loader/ConvertToEntity.h"
#include "physics/builders/PhysicsEntityCreator.h"
#include "physics/events/Events.h"

namespace Corvane::Tumbra2 {

/// An item's body. A static one is built once, a kinematic one is rewound by each reset, a rigid one built anew.
class PhysicsObject final : public ItemComponentOf<SceneObjectComponentType::PhysicsObject, PhysicsObjectData>,
                            public IConvertToEntity {
public:
    std::vector<Vector3> voxels;  ///< Where buoyancy acts on a rigid body, in its own frame.
    /// Each is raised only if the record asks for that event.
    CallbackList<const CollisionEvent&> onCollisionEnter, onCollisionStay, onCollisionExit;
    bool destroyed = false;

    bool enableSMR = false;  ///< A simple moving road: it swings about the place where it stands.
    float SMRSpeed = 1;
    float SMRTimeOffset = 0;
    float SMRMovingLength = 1;

    bool useCustomCollisionFilter = false;
    CollisionFilterParameters customCollisionFilter;

    static void Describe(Contract<PhysicsObject>& contract);

    void ApplyData() override;
    void ResetApply(bool fullReset) override;
    void OnSetTransform(const Transform& transform) override;
    void OnItemDestroy(bool) override { DestroyEntity(); }

    std::string EntityName() const override { return Object().name; }
    void ConvertToEntity() override;
    void DestroyEntity() override;

    void SetCollisionLayer(CollisionLayer collisionLayer);
    void SetSimulate(bool isSimulate);
    BodyVelocity GetVelocity() const;
    void SetVelocity(Vector3 linear, Vector3 angular);
    void ResetVelocity() { SetVelocity({}, {}); }
    /// 0 for a static body, which setting it does not change.
    float GetInverseMass() const;
    void SetInverseMass(float value);
    /// Sets the velocity that takes the body to this pose in the world in one step.
    void MoveKinematicTo(Vector3 position, Quaternion rotation);
    /// Sets the velocity that would take it from the one pose to the other in one step.
    void MoveBetween(const Pose& from, const Pose& to);

    /// The mesh of a mesh collider; null when there is none.
    std::shared_ptr<Mesh> GetMesh() const;
    /// What the collider builders take from the item.
    ColliderSource GetColliderSource() const;
    /// The buoyancy points of the collider as the record and the item's scale now describe it.
    std::vector<Vector3> GetVoxels() const;

    void OnReceiveEvent(const CollisionEvent& collisionEvent);

private:
    ValueView OwnFields() override { return ViewOf(*this); }
    void StartMovingRoad();
};

}  // namespace Corvane::Tumbra2
