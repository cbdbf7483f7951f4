#pragma once

#include "framework/values/Values.h"

namespace Corvane::Tumbra2 {

class ItemComponent;

/// The base of every stored component record.
struct SceneObjectComponent {
    ExtensionData extensionData;

    SceneObjectComponent() = default;
    SceneObjectComponent(const SceneObjectComponent&) = default;
    SceneObjectComponent& operator=(const SceneObjectComponent&) = default;
    virtual ~SceneObjectComponent() = default;

    static void Describe(Contract<SceneObjectComponent>& contract)
    {
        contract.Name("ComponentData").Extension(&SceneObjectComponent::extensionData);
    }
};

/// The base of the records of an item's components.
struct ItemComponentData : SceneObjectComponent {
    ItemComponent* itemComponent = nullptr;  ///< The one that holds this record.

    /// Brings a record from an older document up to date.
    virtual void CheckDataVersion() {}

    static void Describe(Contract<ItemComponentData>& contract)
    {
        contract.Name("ItemComponentData").Base<SceneObjectComponent>();
    }
};

}  // namespace Corvane::Tumbra2
