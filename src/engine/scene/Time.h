#pragma once

#include <cstdint>

/// The running stage's clock. Times are seconds; "unscaled" ones go on while the game is paused.
namespace Corvane::Engine::Time {

inline constexpr float FixedDeltaTime = 0.01f;

/// The length of this frame in game time; inside a step, the length of the step.
float DeltaTime();
float UnscaledDeltaTime();
/// Game time since the start; inside a step, the time of that step.
double Now();
double UnscaledNow();

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();
std::int64_t StepCount();
bool IsInStep();
/// How far the frame has come from the last step toward the next, as 0..1.
float StepBlend();

}  // namespace Corvane::Engine::Time
