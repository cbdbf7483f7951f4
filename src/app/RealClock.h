#pragma once

#include "app/Game.h"

namespace Corvane::Tumbra2 {

/// Runs frames in real time, no faster than the host's target rate, until the game quits. While the app is paused it
/// runs none, and waits for the system.
void RunOnRealClock(Game& game);

}  // namespace Corvane::Tumbra2
