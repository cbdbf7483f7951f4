#pragma once

namespace Corvane::Engine {

/// The stage's side of `Time`: turns the lengths of frames into fixed steps.
namespace Clock {

void Reset();
void BeginFrame(double unscaledSeconds);
/// Answers false when the frame has earned no further step, or the game was paused in the last one.
bool BeginStep();
void EndStep();

}  // namespace Clock
}  // namespace Corvane::Engine
