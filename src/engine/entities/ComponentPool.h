#pragma once

#include "engine/entities/Entity.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace Corvane::Engine {

/// The entities whose watched components were added, edited or removed, each once, in the order of the first change.
class ChangeList {
public:
    void Note(Entity entity);
    std::vector<Entity> Take();

private:
    std::vector<Entity> _entities;
    std::vector<std::uint32_t> _notedGenerations;  ///< By entity index.
};

/// Which entity has which slot of a pool.
class PoolIndex {
public:
    virtual ~PoolIndex() = default;
    virtual void Remove(Entity entity) = 0;

    /// Slot by slot; the null entity marks a free one.
    const std::vector<Entity>& Owners() const { return _owners; }
    std::size_t Count() const { return _owners.size() - _freeSlots.size(); }
    void Watch(ChangeList& changes) { _changes = &changes; }

    void NoteChange(Entity entity)
    {
        if (_changes)
            _changes->Note(entity);
    }

protected:
    std::optional<std::size_t> SlotOf(Entity entity) const
    {
        if (!entity || entity.index >= _slots.size() || _owners[_slots[entity.index]] != entity)
            return std::nullopt;
        return _slots[entity.index];
    }

    /// The entity's slot, a new one if need be.
    std::size_t Claim(Entity entity);
    void Release(std::size_t slot);

private:
    std::vector<Entity> _owners;
    std::vector<std::uint32_t> _slots;  ///< By entity index; believed only where `_owners` agrees.
    std::vector<std::uint32_t> _freeSlots;
    ChangeList* _changes = nullptr;
};

/// All components of one type. A component stays at its address until it is removed.
template <class Component>
class ComponentPool final : public PoolIndex {
public:
    Component* Find(Entity entity)
    {
        const std::optional<std::size_t> slot = SlotOf(entity);
        return slot ? &*_components[*slot] : nullptr;
    }

    Component& Put(Entity entity, Component component)
    {
        const std::size_t slot = Claim(entity);
        if (slot == _components.size())
            _components.emplace_back();
        return _components[slot].emplace(std::move(component));
    }

    void Remove(Entity entity) override
    {
        if (const std::optional<std::size_t> slot = SlotOf(entity)) {
            Release(*slot);
            _components[*slot].reset();
        }
    }

private:
    std::deque<std::optional<Component>> _components;
};

}  // namespace Corvane::Engine
