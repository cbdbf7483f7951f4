#pragma once

#include "engine/core/Task.h"

#include <functional>

/// What tasks wait for in the frame loop. Each ends in a later frame, between update and late update.
namespace Corvane::Engine::Wait {

Task<> NextFrame();
Task<> Frames(int count);
/// Game time: it stands still while the game is paused.
Task<> Seconds(float seconds);
Task<> UnscaledSeconds(float seconds);
/// Asks once a frame.
Task<> Until(std::function<bool()> isOver);

}  // namespace Corvane::Engine::Wait
