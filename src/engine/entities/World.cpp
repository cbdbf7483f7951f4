/*
 * Steps a world by running its systems in turn, sorted again once one has been added. A standard
 * exception from a system is logged, and the next system still runs.
 */
#include "engine/entities/World.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane::Engine {

void World::Step()
{
    if (!_isSorted)
        SortSystems();
    for (const std::unique_ptr<System>& entry : _systems) {
        System& system = *entry;
        // Asked anew for each system, since the one before may have stopped the world or changed
        // its components.
        if (_isStopped || !system.ShouldRun(_entities))
            continue;
        try {
            system.Update(_entities);
        } catch (const std::exception& error) {
            Log::Exception(error, ShortTypeName(typeid(system)));
        }
    }
}

void World::SortSystems()
{
    for (auto unsorted = _systems.begin(); unsorted != _systems.end(); ++unsorted) {
        const auto ready = std::find_if(unsorted, _systems.end(), [&](const auto& system) {
            return std::none_of(unsorted, _systems.end(), [&](const auto& other) { return other->Precedes(*system); });
        });
        if (ready == _systems.end())
            throw Error("The declared order of the systems goes round in a circle");
        // Rotating keeps the passed-over systems in order: A, B, C with C before A becomes B, C,
        // A.
        std::rotate(unsorted, ready, ready + 1);
    }
    _isSorted = true;
}

}  // namespace Corvane::Engine
