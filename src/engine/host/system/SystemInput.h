#pragma once

#include "engine/host/Host.h"

union SDL_Event;

namespace Corvane::Engine {

/// Queues what a system event says about the devices, if anything. `pixelsPerPoint` is above 1 on a dense screen.
void QueueSystemInput(const SDL_Event& event, ScreenSize screen, float pixelsPerPoint, InputDevices& input);

}  // namespace Corvane::Engine
