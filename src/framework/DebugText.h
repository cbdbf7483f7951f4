#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"
#include "framework/Namespaces.h"

#include <string>

namespace Corvane::Tumbra2 {

/// The build label's hook for notes on the game's progress.
class DebugText {
public:
    virtual ~DebugText() = default;
    virtual Task<> SetDebugTextAndDelay2S(std::string text) = 0;

    /// Hands the note over; completes at once where no build label is loaded.
    static Task<> Show(std::string text)
    {
        DebugText* label = Service<DebugText>::Find();
        return label ? label->SetDebugTextAndDelay2S(std::move(text)) : Task<>();
    }
};

}  // namespace Corvane::Tumbra2
