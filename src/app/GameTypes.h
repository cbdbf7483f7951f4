#pragma once

#include "engine/scene/BehaviourTypes.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Every behaviour that the content may name.
BehaviourTypes GameTypes();

}  // namespace Corvane::Tumbra2
