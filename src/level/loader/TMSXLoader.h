#pragma once

#include "engine/render/resources/Material.h"
#include "framework/Singleton.h"
#include "level/loader/ConvertToEntity.h"
#include "level/loader/ConvertToEntityBuffer.h"
#include "physics/Services.h"

#include <map>

namespace Corvane::Tumbra2 {

class Item;
class Joint;
class PhysicsObject;

/// Turns the loaded scenes of a level into a running level, and resets that for each new life.
class TMSXLoader final : public Singleton<TMSXLoader>, public ItemEvents {
public:
    std::vector<Ref<Item>> items;  ///< In the order of every pass.

    /// What cannot be built at once: a joint needs both its bodies, a spring its joint, and a new body needs the old
    /// one to be gone.
    ConvertToEntityBuffer<Joint> jointBuffer;
    ConvertToEntityBuffer<PhysicsObject> physicsObjectBuffer;
    CallbackList<> addSpringJointBuffer;

    /// Run once a frame. One that fails is logged and dropped.
    CallbackList<> updateActions;

    /// Builds the requested level, a few items a frame. An item that fails ends it with a `DataError` that names the
    /// item's file and object and what is wrong, and the loading screen shows which item it was.
    Task<> StartLoad();
    /// After a death (false) or a restart (true). It takes nine steps, and leaves the joints in their queue. An item
    /// whose reset fails is logged by name, and the others and the bodies come back all the same.
    Task<> ResetApplyAll(bool fullReset);

    void AddJoint();
    void AddSpringJoint();

    /// Items keep their own materials.
    MaterialList GetNearDissolveMaterials(MaterialList sources) const { return sources; }
    /// A shared copy that fades out near the camera; the source itself where its shader cannot.
    std::shared_ptr<Material> GetNearDissolveMaterial(const std::shared_ptr<Material>& source);

private:
    void OnCreate() override;
    void Update() override;
    void Deliver(const CollisionEvent& event) override;
    void Deliver(const TriggerEvent& event) override;

    Task<> FindAll();
    Task<> ApplyAll();
    void InitItem(std::size_t index);
    void ApplyItem(std::size_t index);
    void ShowFailure(std::size_t index);
    DataError Failure(std::size_t index, const std::exception& error) const;
    Task<> ConvertScenery(SceneryBody::Kind kind, std::string note);
    void ResetItem(Item& item, bool fullReset);

    std::vector<Ref<SceneryBody>> _scenery;
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> _nearDissolveMaterialDic;
};

}  // namespace Corvane::Tumbra2
