#pragma once

#include "engine/core/Task.h"
#include "framework/Namespaces.h"

/// Waits that are counted in physics steps. They count only while a level is loaded.
namespace Corvane::Utility::FrameTimer {

/// Ends inside the step of that number, and never before the next one. Waits that end together do so in the order
/// in which they began.
Task<> StartTimerAsync(int waitFrame);

/// Counts one step. A wait that begins meanwhile counts from the next.
void Tick();
/// Whatever waits now never resumes.
void DropAll();

}  // namespace Corvane::Utility::FrameTimer
