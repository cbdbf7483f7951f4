#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Utility {

/// Orders its object's active children by name, as a dictionary would.
class SortChildren final : public Behaviour {
public:
    /// This object's active children that lie under `within`, by name.
    std::vector<SceneObject*> GetTransforms(const SceneObject* within) const;
    /// After the inactive ones, ascending.
    void SortAsLastSibling();
    /// Before the inactive ones, descending.
    void SortAsFirstSibling();

    static void Describe(Contract<SortChildren>& contract);
};

}  // namespace Corvane::Utility
