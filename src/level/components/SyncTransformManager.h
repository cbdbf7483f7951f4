#pragma once

#include "framework/Singleton.h"
#include "level/components/PhysicsObject.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

/// A list of physics objects, with a view of those that have a body now.
class SyncTransformManager final : public Singleton<SyncTransformManager> {
public:
    std::vector<Ref<PhysicsObject>> syncTransformLinks;
    bool isListDirty = false;

    void Register(PhysicsObject& physicsObject)
    {
        syncTransformLinks.push_back(physicsObject);
        isListDirty = true;
    }

    void Remove(PhysicsObject& link)
    {
        if (const auto found = std::ranges::find(syncTransformLinks, Ref(link)); found != syncTransformLinks.end())
            syncTransformLinks.erase(found);
        isListDirty = true;
    }

    /// The next call refills the same list.
    const std::vector<Ref<PhysicsObject>>& GetAvailableLinks()
    {
        _availableLinks = syncTransformLinks;
        std::erase_if(_availableLinks, [](const Ref<PhysicsObject>& link) { return !link || !link->entity; });
        return _availableLinks;
    }

private:
    std::vector<Ref<PhysicsObject>> _availableLinks;
};

}  // namespace Corvane::Tumbra2
