#pragma once

#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/simulation/Body.h"

#include <tuple>

class btPersistentManifold;

namespace Corvane::Engine {

/// Compares who touches whom with the step before, and fills the event buffers.
class TouchTracker {
public:
    explicit TouchTracker(EntityManager& entities) : _entities(entities) {}

    void ClearBuffers();
    void AddOverlap(const Body& trigger, const Body& other);
    /// After the solver.
    void AddManifold(const btPersistentManifold& manifold);
    void FillBuffers();

private:
    struct Touch {
        Entity first;  ///< The trigger, or else the older body.
        Entity second;
        bool isTrigger = false;
        float distance = 0;
        float impulse = 0;
        int pointCount = 0;
        Vector3 pointSum;
        Vector3 normalSum;  ///< Weighted by the impulses.

        auto Key() const { return std::tuple(first.generation, second.generation, isTrigger); }
        void Merge(const Touch& more);
    };

    void MergeFound();
    void Report(const Touch& touch, TouchState state);
    template <class Buffer, class Entry>
    void Append(Entity owner, const Entry& entry, std::vector<Entity>& filled);

    EntityManager& _entities;
    std::vector<Touch> _found;
    std::vector<Touch> _lasting;  ///< Since the last step, sorted.
    std::vector<Entity> _withContacts;
    std::vector<Entity> _withOverlaps;
};

}  // namespace Corvane::Engine
