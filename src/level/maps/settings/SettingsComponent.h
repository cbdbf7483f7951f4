#pragma once

#include "framework/values/Values.h"
#include "level/records/SceneObjectComponentType.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

/// The base of the records of a player map's settings, one for each kind.
struct SettingsComponent : SceneObjectComponent {
    virtual SceneObjectComponentType ComponentType() const = 0;
    /// Migrates a record that an older editor wrote.
    virtual void CheckDataVersion() {}

    static void Describe(Contract<SettingsComponent>& contract)
    {
        contract.Name("SettingsComponent").Base<SceneObjectComponent>();
    }
};

template <SceneObjectComponentType Kind>
struct SettingsOf : SettingsComponent {
    SceneObjectComponentType ComponentType() const final { return Kind; }
};

}  // namespace Corvane::Tumbra2
