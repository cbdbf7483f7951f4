#pragma once

#include "engine/entities/ComponentPool.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Corvane::Engine {

/// The entities of one world and their components. A component is any movable struct: a tag is an empty one, a
/// buffer one that holds a vector. A reference to a component holds until that component is removed.
///
/// Reading and writing are spelled apart (`Get` and `Edit`), because a write wakes whoever watches that type.
/// What needs an entity throws the null-reference error for one that is gone, and an error for a missing component.
class EntityManager {
public:
    template <class... Components>
    Entity Create(Components... components)
    {
        const Entity entity = CreateEmpty();
        (Set(entity, std::move(components)), ...);
        return entity;
    }

    /// Does nothing for an entity that is gone.
    void Destroy(Entity entity);
    bool Exists(Entity entity) const;
    int Count() const { return static_cast<int>(_generations.size() - _freeIndices.size()); }

    /// Adds the component, or replaces the one that is there.
    template <class Component>
    Component& Set(Entity entity, Component component = {})
    {
        RequireExists(entity);
        return Pool<Component>().Put(entity, std::move(component));
    }

    template <class Component>
    void Remove(Entity entity)
    {
        Pool<Component>().Remove(entity);
    }

    /// Null when the entity is gone or lacks the component.
    template <class Component>
    const Component* Find(Entity entity) const
    {
        return Pool<Component>().Find(entity);
    }

    template <class... Components>
    bool Has([[maybe_unused]] Entity entity) const
    {
        return (Find<Components>(entity) && ...);
    }

    template <class Component>
    const Component& Get(Entity entity) const
    {
        const Component* component = Find<Component>(entity);
        if (!component)
            ThrowMissing(entity, typeid(Component));
        return *component;
    }

    /// For writing now; a write through a reference kept over a step goes unseen.
    template <class Component>
    Component& Edit(Entity entity)
    {
        const Component& component = Get<Component>(entity);
        Pool<Component>().NoteChange(entity);
        return const_cast<Component&>(component);
    }

    template <class Component>
    bool Any() const
    {
        return Pool<Component>().Count() > 0;
    }

    /// For a component that only one entity has; null when none has it.
    template <class Component>
    const Component* FindSingle() const
    {
        for (const Entity owner : Pool<Component>().Owners())
            if (owner)
                return Find<Component>(owner);
        return nullptr;
    }

    /// Calls `visit(entity, components...)` for each entity that has them all. Name the rarest first, and make those
    /// that are only read const. The same history gives the same order. `visit` may create and destroy.
    template <class First, class... Rest, class Visit>
    void Each(Visit visit)
    {
        const std::vector<Entity>& owners = Pool<std::remove_const_t<First>>().Owners();
        for (std::size_t slot = 0, end = owners.size(); slot < end; ++slot)
            if (const Entity entity = owners[slot]; entity && Has<std::remove_const_t<Rest>...>(entity))
                visit(entity, Access<First>(entity), Access<Rest>(entity)...);
    }

    /// For the one system that mirrors a component elsewhere: it watches the pool, and writes without waking itself.
    template <class Component>
    ComponentPool<Component>& Pool() const
    {
        static const std::size_t type = NewTypeIndex();
        if (type >= _pools.size())
            _pools.resize(type + 1);
        if (!_pools[type])
            _pools[type] = std::make_unique<ComponentPool<Component>>();
        return static_cast<ComponentPool<Component>&>(*_pools[type]);
    }

private:
    template <class Component>
    Component& Access(Entity entity)
    {
        if constexpr (std::is_const_v<Component>)
            return Get<std::remove_const_t<Component>>(entity);
        else
            return Edit<Component>(entity);
    }

    static std::size_t NewTypeIndex();
    Entity CreateEmpty();
    void RequireExists(Entity entity) const;
    [[noreturn]] void ThrowMissing(Entity entity, const std::type_info& component) const;

    std::vector<std::uint32_t> _generations;  ///< By entity index; 0 where it is free.
    std::vector<std::uint32_t> _freeIndices;
    mutable std::vector<std::unique_ptr<PoolIndex>> _pools;
};

}  // namespace Corvane::Engine
