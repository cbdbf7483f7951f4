/*
 * Keeps the books of a component pool: which slot belongs to which entity, and which entities have
 * changed. `Claim` and `Release` note a change as they hand out and take back slots, the slot
 * freed last going out first.
 */
#include "engine/entities/ComponentPool.h"

#include <utility>

namespace Corvane::Engine {

void ChangeList::Note(Entity entity)
{
    if (entity.index >= _notedGenerations.size())
        _notedGenerations.resize(entity.index + 1);
    if (std::exchange(_notedGenerations[entity.index], entity.generation) != entity.generation)
        _entities.push_back(entity);
}

std::vector<Entity> ChangeList::Take()
{
    // Generation 0 belongs to no real entity, so those taken can be noted afresh.
    for (const Entity entity : _entities)
        _notedGenerations[entity.index] = 0;
    return std::exchange(_entities, {});
}

std::size_t PoolIndex::Claim(Entity entity)
{
    NoteChange(entity);
    if (const std::optional<std::size_t> slot = SlotOf(entity))
        return *slot;

    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_owners.size()));
        _owners.emplace_back();
    }
    const std::uint32_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    if (entity.index >= _slots.size())
        _slots.resize(entity.index + 1);
    _slots[entity.index] = slot;
    _owners[slot] = entity;
    return slot;
}

void PoolIndex::Release(std::size_t slot)
{
    // The stale `_slots` entry may stay, since `SlotOf` checks it against the owner cleared here.
    NoteChange(std::exchange(_owners[slot], {}));
    _freeSlots.push_back(static_cast<std::uint32_t>(slot));
}

}  // namespace Corvane::Engine
