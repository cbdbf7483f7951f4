/*
 * Declares the call that registers the settings' behaviours.
 */
#pragma once

#include "engine/scene/BehaviourTypes.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

void AddSettingsTypes(BehaviourTypes& types);

}  // namespace Corvane::Tumbra2
