#pragma once

#include "engine/core/Errors.h"
#include "engine/entities/System.h"

#include <string>

namespace Corvane::Engine {

/// Entities, and the systems that step them. Systems run on the stepping thread, one after the other.
class World {
public:
    explicit World(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    EntityManager& Entities() { return _entities; }

    /// Where the declared constraints leave a choice, the system added first runs first. Not during a step.
    template <std::derived_from<System> Type, class... Args>
    Type& AddSystem(Args&&... args)
    {
        _isSorted = false;
        return static_cast<Type&>(*_systems.emplace_back(std::make_unique<Type>(std::forward<Args>(args)...)));
    }

    template <std::derived_from<System> Type>
    Type& GetSystem()
    {
        for (const std::unique_ptr<System>& system : _systems)
            if (auto* found = dynamic_cast<Type*>(system.get()))
                return *found;
        throw NullReferenceError();
    }

    /// Runs each system under a guard.
    void Step();
    /// No further system runs, in this step or later.
    void Stop() { _isStopped = true; }

private:
    void SortSystems();

    std::string _name;
    EntityManager _entities;
    std::vector<std::unique_ptr<System>> _systems;
    bool _isSorted = true;
    bool _isStopped = false;
};

}  // namespace Corvane::Engine
