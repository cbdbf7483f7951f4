#pragma once

#include "engine/scene/SceneObject.h"
#include "level/records/SceneObjectComponentType.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

class Item;

/// One of the sixteen optional parts of an item. It holds a record, and builds what the record describes.
class ItemComponent : public Mortal {
public:
    Ref<Item> item;

    virtual SceneObjectComponentType ComponentType() const = 0;

    /// Before any item of the level has applied its data.
    virtual void Init(Item& baseItem);
    virtual void OnEditorRefresh() {}
    /// Finds or adds what it needs of the engine on the item's object.
    virtual void GetNeededComponents() {}
    virtual void ApplyData() {}
    /// After a death (false) or a restart (true). The item is back at its first pose by then.
    virtual void ResetApply(bool /*fullReset*/) {}
    /// The item was put somewhere else.
    virtual void OnSetTransform(const Transform& /*transform*/) {}
    virtual void OnItemDestroy(bool /*isRuntimeInstance*/) {}

    /// Takes a copy of the record. False, and nothing changes, for none or for one of another kind.
    virtual bool LinkData(const SceneObjectComponent* record) = 0;
    virtual ItemComponentData& GetData() = 0;
    void CheckDataVersion() { GetData().CheckDataVersion(); }

    /// Reads the fields of the record, and those of the component itself that stand among them.
    void ReadAuthored(const Json& json, DocumentLinks* links);
    /// Takes all that a scene could have set from a component of the same kind.
    void CopyAuthored(ItemComponent& original);

    /// Those of the item.
    SceneObject& Object() const;
    Transform& GetTransform() const { return Object().transform; }

protected:
    virtual ValueView RecordFields() = 0;
    /// What a scene may set beyond the record.
    virtual ValueView OwnFields() { return {}; }

    /// The child object that carries what the component shows; made at the first call.
    SceneObject& EnsureChild(Ref<SceneObject>& child, const char* name) const;
};

/// What every component does with its record.
template <SceneObjectComponentType ItsKind, class Data, class Base = ItemComponent>
class ItemComponentOf : public Base {
public:
    static constexpr SceneObjectComponentType Kind = ItsKind;

    Data data;

    ItemComponentOf() { data.itemComponent = this; }

    SceneObjectComponentType ComponentType() const final { return Kind; }
    Data& GetData() final { return data; }

    bool LinkData(const SceneObjectComponent* record) override
    {
        const auto* linked = dynamic_cast<const Data*>(record);
        if (!linked)
            return false;
        data = *linked;
        data.itemComponent = this;
        return true;
    }

protected:
    ValueView RecordFields() final { return ViewOf(data); }
};

}  // namespace Corvane::Tumbra2
