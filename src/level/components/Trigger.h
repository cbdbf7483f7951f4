#pragma once

#include "engine/core/CallbackList.h"
#include "engine/dynamics/CollisionShape.h"
#include "engine/entities/Entity.h"
#include "level/items/ItemComponent.h"
#include "level/records/TriggerData.h"
#include "physics/events/Events.h"

namespace Corvane::Tumbra2 {

/// A volume that follows its item and reports the bodies that overlap it.
class Trigger final : public ItemComponentOf<SceneObjectComponentType::Trigger, TriggerData> {
public:
    /// Each is raised only if the record asks for that event, and while the item is active.
    CallbackList<const TriggerEvent&> onTriggerEnter, onTriggerStay, onTriggerExit;
    Entity entity;  ///< The null entity before the data is applied, and for good once the item was destroyed.
    bool syncTransform = false;

    void Init(Item& baseItem) override;
    void ApplyData() override { ConvertToEntity(); }
    void ResetApply(bool) override { OnSetTransform(GetTransform()); }
    void OnSetTransform(const Transform& transform) override;
    void OnItemDestroy(bool) override { DestroyEntity(); }

    void ConvertToEntity();
    void DestroyEntity();
    /// The mesh of a mesh trigger; null when there is none.
    std::shared_ptr<Mesh> GetMesh() const;
    void OnReceiveEvent(const TriggerEvent& triggerEvent);

private:
    /// Null for a mesh trigger without a mesh.
    SharedShape CreateShape() const;
    void OnPhysicsUpdate();

    Pose _lastPose;
};

}  // namespace Corvane::Tumbra2
