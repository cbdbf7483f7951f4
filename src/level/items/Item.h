#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/values/Values.h"
#include "level/items/ItemSlot.h"

#include <array>

namespace Corvane::Tumbra2 {

class AudioPlayer;
class Collection;
class CustomCamera;
class Decal;
class Executor;
class ItemLink;
class ItemSettings;
class Joint;
class Light;
class ParticleEmitter;
class PhysicsObject;
class Renderer;
class RoadComponent;
class Trigger;
class WayPath;
class WayPoint;

/// A thing in a level. It gives its object an id, and takes its components through their life in a fixed order.
class Item final : public Behaviour {
public:
    using Kind = SceneObjectComponentType;

    /// The order of every pass. The road comes before those who take its mesh, the body before its trigger and joint.
    static constexpr std::array AllComponentTypes{
        Kind::Settings,    Kind::RoadGenerator, Kind::Renderer, Kind::PhysicsObject,
        Kind::ItemLink,    Kind::Trigger,       Kind::Joint,    Kind::WayPoint,
        Kind::WayPath,     Kind::Collection,    Kind::Light,    Kind::ParticleEmitter,
        Kind::AudioPlayer, Kind::Decal,         Kind::Camera,   Kind::Executor};

    bool autoRefreshInEditor = false;
    bool autoGetId = true;
    int id = 0;  ///< 0 stands for none; the ball has -1.
    bool isRuntimeInstance = false;
    bool destroyed = false;  ///< Hidden until the next reset.
    bool isInitialized = false;
    TransformInfo initialLocalTrans;
    TransformInfo initialGlobalTrans;
    CallbackList<bool> onResetApply;
    CallbackList<> afterApplyData;

    ItemSlot<ItemSettings, Kind::Settings> settings;
    ItemSlot<RoadComponent, Kind::RoadGenerator> roadGenerator;
    ItemSlot<Renderer, Kind::Renderer> renderer;
    ItemSlot<PhysicsObject, Kind::PhysicsObject> physicsObject;
    ItemSlot<ItemLink, Kind::ItemLink> itemLink;
    ItemSlot<Trigger, Kind::Trigger> trigger;
    ItemSlot<Joint, Kind::Joint> joint;
    ItemSlot<WayPoint, Kind::WayPoint> wayPoint;
    ItemSlot<WayPath, Kind::WayPath> wayPath;
    ItemSlot<Collection, Kind::Collection> collection;
    ItemSlot<Light, Kind::Light> light;
    ItemSlot<ParticleEmitter, Kind::ParticleEmitter> particleEmitter;
    ItemSlot<AudioPlayer, Kind::AudioPlayer> audioPlayer;
    ItemSlot<Decal, Kind::Decal> decal;
    ItemSlot<CustomCamera, Kind::Camera> customCamera;
    ItemSlot<Executor, Kind::Executor> executor;

    static void Describe(Contract<Item>& contract);

    /// Once, by whoever made the item: the loader, or the spawner for the ball.
    void Init(bool runtimeInstance);
    void ApplyData();
    /// After a death (false) or a restart (true).
    void ResetApply(bool fullReset);
    /// A run-time item goes for good; an item of the level is hidden until the next reset.
    void DestroyItem();
    void SetActive(bool active) { Object().SetActive(active); }
    std::string Guid() const;
    /// For authoring tools, after an edit. Does nothing for an item that is in play.
    void OnEditorRefresh();
    std::optional<Pose> Exit() override;

    /// These take local values, and tell the components.
    void SetTransform(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTransformPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPosition(Vector3 localPosition);
    void ComponentsOnSetTransform();
    void ResetTransform();

    /// Gives the body the velocity that takes it there in one step.
    void KinematicMoveTo(Vector3 localPosition, Quaternion localRotation);
    void KinematicResetVelocity();
    /// From the space of the parent.
    Vector3 LocalToWorldPosition(Vector3 localPosition) const;
    Quaternion LocalToWorldRotation(Quaternion localRotation) const;

    std::vector<ItemComponent*> GetAllItemComponents();
    void SetComponentItemToThis();
    void GetNeededComponents();

    bool CheckComponentEnabled(Kind componentType) { return Slot(componentType).enabled; }
    void SetComponentEnabled(Kind componentType, bool enabled) { Slot(componentType).enabled = enabled; }
    /// Present or not.
    ItemComponent* GetComponentByTypeDirectly(Kind componentType) { return Slot(componentType).component.get(); }
    ItemComponent* GetItemComponentByType(Kind componentType) { return Slot(componentType).Find(); }
    /// Neither switches the kind on nor initialises the component.
    ItemComponent& NewItemComponentByTypeDirectly(Kind componentType) { return Slot(componentType).Renew(); }
    ItemComponent& AddItemComponent(Kind componentType);
    /// The component stays in its slot, unheeded.
    void RemoveItemComponent(Kind componentType) { SetComponentEnabled(componentType, false); }

    template <class T>
    T& AddItemComponent()
    {
        return static_cast<T&>(AddItemComponent(T::Kind));
    }

    /// Null unless it is present.
    template <class T>
    T* GetItemComponent()
    {
        return static_cast<T*>(GetItemComponentByType(T::Kind));
    }

    template <class T>
    void RemoveItemComponent()
    {
        RemoveItemComponent(T::Kind);
    }

    /// Hands the record to the present component of its kind, if there is one.
    void LinkComponentData(const ItemComponentData& itemComponentData);
    /// A new component with a copy of the record; null, and nothing changes, without a record.
    ItemComponent* SetItemComponentDataByTypeDirectly(Kind componentType, const ItemComponentData* record);
    /// Builds the components from the records of a level document.
    void SetItemComponentDataDictionary(const ComponentRecords* records);

private:
    void OnDestroy() override;
    AnyItemSlot& Slot(Kind componentType);
};

}  // namespace Corvane::Tumbra2
