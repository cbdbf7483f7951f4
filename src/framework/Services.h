#pragma once

#include "engine/core/Service.h"
#include "framework/settings/ButtonMap.h"

namespace Corvane::Tumbra2 {

/// The on-screen buttons of a level.
class TouchControls {
public:
    /// Lays them out as the settings say.
    virtual void ApplyButtonMapToButtons() = 0;

protected:
    ~TouchControls() = default;
};

}  // namespace Corvane::Tumbra2
