/*
 * Hangs a set piece, loaded by its path, below the item's object and passes the item's moves on to
 * the items inside it. At most one set piece is held at a time.
 */
#include "level/links/ItemLink.h"

#include "framework/utility/Helpers.h"
#include "level/items/Item.h"
#include "level/links/ItemLinkSettings.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {

void ItemLink::Init(Item& baseItem)
{
    // Must come first: the set piece is placed below Object(), which is reached through the item
    // set here.
    ItemComponent::Init(baseItem);
    InstantiateLinkItem(data.link);
}

void ItemLink::OnSetTransform(const Transform&)
{
    if (linkedObject)
        for (Item* part : linkedObject->FindAllBelow<Item>())
            part->ComponentsOnSetTransform();
}

SceneObject* ItemLink::InstantiateLinkItem(const std::string& resourcesPath)
{
    if (resourcesPath.empty())
        return nullptr;
    // The earlier piece goes before the new one is loaded, so a path that cannot be loaded leaves
    // none, while an empty path leaves the earlier one standing.
    if (const Ref<SceneObject> earlier = std::exchange(linkedObject, nullptr))
        earlier->Destroy();

    const auto setPiece = CustomMapAssetManager::Instance()->LoadBuiltIn<Template>(resourcesPath);
    if (!setPiece)
        return nullptr;
    linkedObject = setPiece->Instantiate(&Object());
    Trans::Identity().ApplyToTransform(linkedObject->transform, true);

    if (auto* applier = linkedObject->FindBelow<ItemLinkSettings>(); applier && !data.settings.empty())
        Guard(Object().name, [&] { applier->ApplySettings(data.settings); });
    return linkedObject.Get();
}

void ItemLink::RemoveLink()
{
    // The children are detached with their world pose kept, so they stay where they are when the
    // item's object is destroyed.
    for (SceneObject* child : Object().Children())
        child->SetParent(nullptr, SceneObject::Keep::WorldPose);
    Object().Destroy();
}

}  // namespace Corvane::Tumbra2
