/*
 * Gives components their tie to the item, their reading and copying of authored values, and child
 * objects made on demand. Authored values may live in two places, the record and the component's
 * own fields, so ReadAuthored and CopyAuthored handle both.
 */
#include "level/items/ItemComponent.h"

#include "level/items/Item.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

void ItemComponent::Init(Item& baseItem)
{
    item = baseItem;
}

SceneObject& ItemComponent::Object() const
{
    return item->Object();
}

void ItemComponent::ReadAuthored(const Json& json, DocumentLinks* links)
{
    const ValueView own = OwnFields();
    if (!own.address)
        return ReadJson(RecordFields(), json, JsonStyle::Authored, links);

    const auto& ownMembers = own.shape->As<RecordShape>().members;
    Json ofComponent = Json::Object();
    Json ofRecord = Json::Object();
    for (const auto& [name, value] : json.AsObject()) {
        // Names the component does not claim all go to the record, so an unknown name is met by
        // the record's reader.
        const bool isOwn = std::ranges::count(ownMembers, name, &MemberShape::name) > 0;
        (isOwn ? ofComponent : ofRecord)[name] = value;
    }
    ReadJson(own, ofComponent, JsonStyle::Authored, links);
    ReadJson(RecordFields(), ofRecord, JsonStyle::Authored, links);
}

void ItemComponent::CopyAuthored(ItemComponent& original)
{
    LinkData(&original.GetData());
    // The own fields are known only by their shape here, so they are copied by writing them to
    // JSON and reading them back.
    if (const ValueView own = OwnFields(); own.address)
        ReadJson(own, WriteJson(original.OwnFields(), JsonStyle::Fields), JsonStyle::Fields);
}

SceneObject& ItemComponent::EnsureChild(Ref<SceneObject>& child, const char* name) const
{
    if (!child)
        child = SceneObject::Create(name, &Object());
    return *child;
}

}  // namespace Corvane::Tumbra2
