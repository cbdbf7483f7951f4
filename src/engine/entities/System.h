#pragma once

#include "engine/entities/EntityManager.h"

#include <typeindex>

namespace Corvane::Engine {

/// Work that a world does in every step. Its constructor declares its place and when it runs.
class System {
public:
    virtual ~System() = default;
    virtual void Update(EntityManager& entities) = 0;

protected:
    /// A constraint on a system that the world lacks is ignored.
    template <class... Others>
    void RunAfter()
    {
        (_after.emplace_back(typeid(Others)), ...);
    }

    template <class... Others>
    void RunBefore()
    {
        (_before.emplace_back(typeid(Others)), ...);
    }

    /// Runs only while each of these components is on some entity.
    template <class... Components>
    void RunWhileAny()
    {
        (_conditions.push_back([](const EntityManager& entities) { return entities.Any<Components>(); }), ...);
    }

private:
    friend class World;

    bool Precedes(const System& other) const;
    bool ShouldRun(const EntityManager& entities) const;

    std::vector<std::type_index> _after;
    std::vector<std::type_index> _before;
    std::vector<bool (*)(const EntityManager&)> _conditions;
};

}  // namespace Corvane::Engine
