/*
 * Hands out entity handles and checks them. An index is reused after `Destroy`, but with a new
 * generation, so an old handle to it no longer matches.
 */
#include "engine/entities/EntityManager.h"

#include "engine/core/Errors.h"

namespace Corvane::Engine {

std::size_t EntityManager::NewTypeIndex()
{
    static std::size_t count = 0;
    return count++;
}

Entity EntityManager::CreateEmpty()
{
    static std::uint32_t lastGeneration = 0;  // Shared by all worlds, so that a handle cannot come to life in the next.
    if (_freeIndices.empty()) {
        _freeIndices.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(0);
    }
    // Counting starts at 1, as 0 marks the null entity and a free index. If the first entity is
    // {1, 0} and is destroyed, the next one is {2, 0}, and `Exists` is false for the first.
    const Entity entity{++lastGeneration, _freeIndices.back()};
    _freeIndices.pop_back();
    _generations[entity.index] = entity.generation;
    return entity;
}

void EntityManager::Destroy(Entity entity)
{
    if (!Exists(entity))
        return;
    for (const std::unique_ptr<PoolIndex>& pool : _pools)
        if (pool)
            pool->Remove(entity);
    _generations[entity.index] = 0;
    _freeIndices.push_back(entity.index);
}

bool EntityManager::Exists(Entity entity) const
{
    return entity && entity.index < _generations.size() && _generations[entity.index] == entity.generation;
}

void EntityManager::RequireExists(Entity entity) const
{
    if (!Exists(entity))
        throw NullReferenceError();
}

void EntityManager::ThrowMissing(Entity entity, const std::type_info& component) const
{
    // An entity that is gone gets its own error, ahead of the one for a missing component.
    RequireExists(entity);
    throw KeyNotFoundError("The entity has no {}", ShortTypeName(component));
}

}  // namespace Corvane::Engine
