#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/ItemLinkData.h"

namespace Corvane::Tumbra2 {

/// Puts a copy of one of the game's set pieces under its item, and hands it the record's settings.
/// Whoever loads a map must initialise and apply the items inside the copy.
class ItemLink final : public ItemComponentOf<SceneObjectComponentType::ItemLink, ItemLinkData> {
public:
    Ref<SceneObject> linkedObject;

    void Init(Item& baseItem) override;
    void OnSetTransform(const Transform& transform) override;

    /// Replaces the linked object. Null when there is no such template; an empty path changes nothing.
    SceneObject* InstantiateLinkItem(const std::string& resourcesPath);
    /// Leaves the item's children in the scene, and destroys its object.
    void RemoveLink();
};

}  // namespace Corvane::Tumbra2
