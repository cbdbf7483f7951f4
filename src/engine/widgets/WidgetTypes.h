/*
 * Declares the call that registers the widget behaviours in a `BehaviourTypes`.
 */
#pragma once

#include "engine/scene/BehaviourTypes.h"

namespace Corvane::Engine {

void AddWidgetTypes(BehaviourTypes& types);

}  // namespace Corvane::Engine
