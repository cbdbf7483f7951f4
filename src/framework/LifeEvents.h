#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Service.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The turns of a level that interrupt whatever is going on in it. The level manager provides this service.
struct LifeEvents {
    CallbackList<bool> onLifeStart;  ///< True for a new attempt, false after a death.
    CallbackList<> onPauseGame;
    CallbackList<> onResumeGame;
};

}  // namespace Corvane::Tumbra2
