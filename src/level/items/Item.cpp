/*
 * Takes an item through its life by running a pass over its present components at each stage:
 * Init, ApplyData, ResetApply, DestroyItem, and again whenever one of the setters moves it. The
 * passes get their list from GetAllItemComponents, so they share one order and skip the slots that
 * are switched off. Components come into being when a document is read through Describe, from
 * records through SetItemComponentDataDictionary, or singly through AddItemComponent. Init settles
 * the id and enters the item in ItemDictionaryManager, by which other code finds it.
 */
#include "level/items/Item.h"

#include "level/components/PhysicsObject.h"
#include "level/components/RoadComponent.h"
#include "level/items/ItemDictionaryManager.h"

namespace Corvane::Tumbra2 {

void Item::Describe(Contract<Item>& contract)
{
    // Reading a slot makes its component without telling it its item. AfterRead sets that link, on
    // which Object() and GetTransform() of a component depend.
    contract.Member("autoRefreshInEditor", &Item::autoRefreshInEditor)
        .Member("autoGetId", &Item::autoGetId)
        .Member("id", &Item::id)
        .Member("settings", &Item::settings)
        .Member("roadGenerator", &Item::roadGenerator)
        .Member("renderer", &Item::renderer)
        .Member("physicsObject", &Item::physicsObject)
        .Member("itemLink", &Item::itemLink)
        .Member("itemItemLink", &Item::itemLink)  // Its earlier name.
        .Member("trigger", &Item::trigger)
        .Member("joint", &Item::joint)
        .Member("wayPoint", &Item::wayPoint)
        .Member("wayPath", &Item::wayPath)
        .Member("collection", &Item::collection)
        .Member("light", &Item::light)
        .Member("particleEmitter", &Item::particleEmitter)
        .Member("audioPlayer", &Item::audioPlayer)
        .Member("decal", &Item::decal)
        .Member("customCamera", &Item::customCamera)
        .Member("executor", &Item::executor)
        .AfterRead(&Item::SetComponentItemToThis);
}

void Item::Init(bool runtimeInstance)
{
    isRuntimeInstance = runtimeInstance;
    // Both poses are taken before any component is initialised, so nothing a component does to the
    // transform gets into them. ResetTransform goes back to the local one.
    initialLocalTrans = TransformInfo(GetTransform(), true);
    initialGlobalTrans = TransformInfo(GetTransform(), false);
    // Overwrites whatever id was read or set before. An item that must keep its id, such as the
    // ball with -1, needs autoGetId off.
    if (autoGetId)
        id = ItemDictionaryManager::GetNewId();

    // Settings are not optional: AddItem below reads the tags through them, and an absent
    // component throws there. A default is made only for an empty slot, so a record already read
    // is kept.
    if (!settings.component)
        settings.Renew();
    settings.enabled = true;
    for (ItemComponent* component : GetAllItemComponents())
        component->Init(*this);

    // Comes after the pass, so a component can read the final id in its Init, but the dictionary
    // does not yet lead from that id to this item.
    ItemDictionaryManager::AddItem(id, *this);
    ItemDictionaryManager::GetStringIdFromIntID(id);  // Gives it a GUID, unless a map has named it.
    isInitialized = true;
}

void Item::ApplyData()
{
    for (ItemComponent* component : GetAllItemComponents())
        component->ApplyData();
    // Raised after the whole pass, so a listener finds every present component applied.
    afterApplyData();
}

void Item::ResetApply(bool fullReset)
{
    // The pose and the active state are restored before the pass, because components read them:
    // Trigger, for one, takes the item's transform in its ResetApply.
    ResetTransform();
    destroyed = false;
    SetActive(true);
    for (ItemComponent* component : GetAllItemComponents())
        component->ResetApply(fullReset);
    onResetApply(fullReset);
}

void Item::DestroyItem()
{
    Log::Info("{}Destroy Item: {}", isRuntimeInstance ? "Completely " : "", id);
    // Components hear of it while the object still exists, so they can give up what they hold
    // outside it, as Trigger does with its entity.
    for (ItemComponent* component : GetAllItemComponents())
        component->OnItemDestroy(isRuntimeInstance);

    if (isRuntimeInstance) {
        ItemDictionaryManager::RemoveItem(id);
        Object().Destroy();
        Log::Info("Item Destroyed: {}", id);
    } else {
        // The item stays in the dictionary, so GetItem still finds it while it is hidden;
        // ResetApply clears the flag and shows it again.
        destroyed = true;
        SetActive(false);
    }
}

void Item::OnDestroy()
{
    if (roadGenerator)
        roadGenerator->DestroyCreatedMeshed();
}

std::string Item::Guid() const
{
    // Not a mere lookup: an id without a GUID is given one here and keeps it until the dictionary
    // is cleared.
    return ItemDictionaryManager::GetStringIdFromIntID(id);
}

void Item::OnEditorRefresh()
{
    if (autoRefreshInEditor && !isInitialized)
        for (ItemComponent* component : GetAllItemComponents())
            component->OnEditorRefresh();
}

std::optional<Pose> Item::Exit()
{
    return roadGenerator ? roadGenerator->Exit() : std::nullopt;
}

void Item::SetTransform(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // The scale goes first because the next call ends by telling the components. In the other
    // order they would be told while the old scale was still in place.
    GetTransform().SetLocalScale(scale);
    SetTransformPositionAndRotation(position, rotation);
}

void Item::SetTransformPositionAndRotation(Vector3 position, Quaternion rotation)
{
    GetTransform().SetLocalPose({position, rotation});
    ComponentsOnSetTransform();
}

void Item::SetLocalPosition(Vector3 localPosition)
{
    SetTransformPositionAndRotation(localPosition, GetTransform().LocalRotation());
}

// Also called by ItemLink on the items inside its set piece: their world pose changes with the
// parent although their own local values do not.
void Item::ComponentsOnSetTransform()
{
    for (ItemComponent* component : GetAllItemComponents())
        component->OnSetTransform(GetTransform());
}

// Does not tell the components. ResetApply follows it with a pass of its own; any other caller has
// to call ComponentsOnSetTransform.
void Item::ResetTransform()
{
    initialLocalTrans.ApplyToTransform(GetTransform(), true);
    GetTransform().SkipBlend();
}

void Item::KinematicMoveTo(Vector3 localPosition, Quaternion localRotation)
{
    // The body works in world space, so the local target is converted through the parent first.
    // Throws when the item has no physics object present.
    physicsObject->MoveKinematicTo(LocalToWorldPosition(localPosition), LocalToWorldRotation(localRotation));
}

void Item::KinematicResetVelocity()
{
    physicsObject->ResetVelocity();
}

Vector3 Item::LocalToWorldPosition(Vector3 localPosition) const
{
    const SceneObject* parent = Object().Parent();
    // Without a parent, local and world space are the same. With an unrotated, unscaled parent at
    // (10, 0, 0), the point (1, 2, 3) becomes (11, 2, 3).
    return parent ? parent->transform.TransformPoint(localPosition) : localPosition;
}

Quaternion Item::LocalToWorldRotation(Quaternion localRotation) const
{
    const SceneObject* parent = Object().Parent();
    // The order matters, as quaternions do not commute: the local rotation is applied first, then
    // the parent's.
    return parent ? parent->transform.Rotation() * localRotation : localRotation;
}

// Builds a fresh list of plain pointers at each call. A component switched on or off during a pass
// therefore counts from the next pass on, and no slot may be renewed during one, since that frees
// a component still on the list.
std::vector<ItemComponent*> Item::GetAllItemComponents()
{
    std::vector<ItemComponent*> components;
    for (const Kind kind : AllComponentTypes) {
        const AnyItemSlot& slot = Slot(kind);
        if (!slot.enabled)
            continue;
        // A kind that is switched on must have a component; SetComponentEnabled alone does not
        // make one.
        if (!slot.component)
            throw Error("Component {} is null!", EnumName(kind));
        components.push_back(slot.component.get());
    }
    return components;
}

void Item::SetComponentItemToThis()
{
    for (ItemComponent* component : GetAllItemComponents())
        component->item = this;
}

void Item::GetNeededComponents()
{
    for (ItemComponent* component : GetAllItemComponents())
        component->GetNeededComponents();
}

ItemComponent& Item::AddItemComponent(Kind componentType)
{
    ItemComponent& component = NewItemComponentByTypeDirectly(componentType);
    // Switched on before Init, so the component can already be found through the item while it
    // initialises. ApplyData is not called here.
    SetComponentEnabled(componentType, true);
    component.Init(*this);
    return component;
}

void Item::LinkComponentData(const ItemComponentData& itemComponentData)
{
    for (ItemComponent* component : GetAllItemComponents())
        if (const ItemComponentData& held = component->GetData(); typeid(held) == typeid(itemComponentData))
            component->LinkData(&itemComponentData);
}

ItemComponent* Item::SetItemComponentDataByTypeDirectly(Kind componentType, const ItemComponentData* record)
{
    if (!record)
        return nullptr;
    ItemComponent& component = NewItemComponentByTypeDirectly(componentType);
    // Init sees the default record here; the values of the given one arrive with LinkData
    // afterwards.
    component.Init(*this);
    component.LinkData(record);
    return &component;
}

void Item::SetItemComponentDataDictionary(const ComponentRecords* records)
{
    if (!records)
        return Log::Error("Components dic is null!");
    for (const auto& [kind, record] : *records) {
        SetComponentEnabled(kind, true);
        const auto* componentData = dynamic_cast<const ItemComponentData*>(record.get());
        // Checked after linking, so the version examined is that of the loaded record and not of
        // the default one.
        if (ItemComponent* component = SetItemComponentDataByTypeDirectly(kind, componentData))
            component->CheckDataVersion();
    }
}

// Each kind in AllComponentTypes needs a case here. One without it would make every pass throw,
// even for items that lack the component, because the slot is fetched before its switch is tested.
AnyItemSlot& Item::Slot(Kind componentType)
{
    switch (componentType) {
    case Kind::Settings: return settings;
    case Kind::RoadGenerator: return roadGenerator;
    case Kind::Renderer: return renderer;
    case Kind::PhysicsObject: return physicsObject;
    case Kind::ItemLink: return itemLink;
    case Kind::Trigger: return trigger;
    case Kind::Joint: return joint;
    case Kind::WayPoint: return wayPoint;
    case Kind::WayPath: return wayPath;
    case Kind::Collection: return collection;
    case Kind::Light: return light;
    case Kind::ParticleEmitter: return particleEmitter;
    case Kind::AudioPlayer: return audioPlayer;
    case Kind::Decal: return decal;
    case Kind::Camera: return customCamera;
    case Kind::Executor: return executor;
    default: throw OutOfRangeError("componentType", componentType);
    }
}

}  // namespace Corvane::Tumbra2
