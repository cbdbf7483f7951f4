#pragma once

#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Input is pumped once a frame or, while the ball is steered, once a step; never both.
struct InputUpdate {
    /// True for once a frame.
    static inline bool inputSystemUseUpdate = true;

    /// Also pumps once.
    static void TurnOnInputUpdate(bool isOn);
};

}  // namespace Corvane::Tumbra2
