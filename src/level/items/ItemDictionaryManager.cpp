/*
 * Holds the one registry through which items are found by id, GUID or entity. The id is the hub:
 * the GUID and entity tables store only ids, so a lookup by entity ends in GetItem and gives null
 * once the item is removed.
 */
#include "level/items/ItemDictionaryManager.h"

#include "engine/core/Random.h"
#include "level/components/SmallComponents.h"
#include "level/items/ItemDictionary.h"

#include <algorithm>
#include <unordered_map>

namespace Corvane::Tumbra2::ItemDictionaryManager {
namespace {

struct Registry {
    ItemDictionary<Item> items;
    std::unordered_map<std::string, int> idOfGuid;
    std::unordered_map<int, std::string> guidOfId;
    std::unordered_map<std::string, std::vector<Ref<Item>>> itemsOfTag;
    std::unordered_map<Entity, int> idOfEntity;
    int lastId = 0;

    // Writes both directions together, so each table can answer for the other.
    void Pair(const std::string& guid, int id)
    {
        idOfGuid[guid] = id;
        guidOfId[id] = guid;
    }
};

Registry registry;

}  // namespace

int GetNewId()
{
    return ++registry.lastId;
}

void AddItem(int id, Item& item)
{
    registry.items.AddItem(id, item);
    for (const std::string& tag : item.settings->data.tags) {
        std::vector<Ref<Item>>& tagged = registry.itemsOfTag[tag];
        // Adding the same item again leaves it listed once under each tag.
        if (std::ranges::find(tagged, Ref(item)) == tagged.end())
            tagged.emplace_back(item);
    }
}

void RemoveItem(int id)
{
    registry.items.RemoveItem(id);
}

void ChangeId(int from, int to)
{
    registry.items.ChangeId(from, to);
}

void ClearDictionary()
{
    // Numbering starts over as well, so an id kept from before the clear may come to mean another
    // item.
    registry = {};
}

Item* GetItem(int id)
{
    return registry.items.GetItem(id);
}

std::vector<Item*> GetAllItems()
{
    return registry.items.GetAll();
}

int GetIntIdFromGuid(const std::string& guid)
{
    // The id is handed out whether or not an item has it yet, so a GUID can be referred to before
    // its item is added. If the first unknown GUID after a clear gets 1, asking again gives 1, and
    // the next GetNewId gives 2.
    if (!registry.idOfGuid.contains(guid))
        registry.Pair(guid, GetNewId());
    return registry.idOfGuid.at(guid);
}

std::string GetStringIdFromIntID(int id)
{
    if (!registry.guidOfId.contains(id))
        registry.Pair(NewGuid(), id);
    return registry.guidOfId.at(id);
}

void RegisterEntity(Entity entity, int itemId)
{
    registry.idOfEntity[entity] = itemId;
}

Item* GetItemByEntity(Entity entity)
{
    const auto found = registry.idOfEntity.find(entity);
    return found == registry.idOfEntity.end() ? nullptr : GetItem(found->second);
}

}  // namespace Corvane::Tumbra2::ItemDictionaryManager
