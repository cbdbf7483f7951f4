#pragma once

#include "engine/entities/Entity.h"
#include "level/items/Item.h"

/// The items of the level by id, by GUID and by body. It is cleared before a level loads and when it is left.
namespace Corvane::Tumbra2::ItemDictionaryManager {

/// 1, 2, 3 and so on after a clear.
int GetNewId();
/// Replaces what had that id, and records the item's tags.
void AddItem(int id, Item& item);
/// Its GUID, tags and bodies stay until the next clear.
void RemoveItem(int id);
void ChangeId(int from, int to);
void ClearDictionary();

/// Null when there is none.
Item* GetItem(int id);
std::vector<Item*> GetAllItems();

/// Null when there is no such item, or it lacks the component.
template <class T>
T* GetItemComponent(int id)
{
    Item* item = GetItem(id);
    return item ? item->GetItemComponent<T>() : nullptr;
}

/// A GUID that is not known yet gets a new id, and an id a new GUID.
int GetIntIdFromGuid(const std::string& guid);
std::string GetStringIdFromIntID(int id);

void RegisterEntity(Entity entity, int itemId);
Item* GetItemByEntity(Entity entity);

}  // namespace Corvane::Tumbra2::ItemDictionaryManager
