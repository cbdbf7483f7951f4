/*
 * Lets a caller register the menu's behaviours without including their headers.
 */
#pragma once

#include "engine/scene/BehaviourTypes.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

void AddMenuTypes(BehaviourTypes& types);

}  // namespace Corvane::Tumbra2
