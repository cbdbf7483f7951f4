#pragma once

#include "engine/scene/BehaviourTypes.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The screens from the logo to the result, and the developer's overlays.
void AddUITypes(BehaviourTypes& types);

}  // namespace Corvane::Tumbra2
