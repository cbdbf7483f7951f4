#pragma once

#include "app/Game.h"

namespace Corvane::Tumbra2 {

/// Runs frames in real time, no faster than the host's target rate, until the game quits.
void RunOnRealClock(Game& game);

}  // namespace Corvane::Tumbra2
