/*
 * Keeps the game's time and divides it into fixed steps. A frame adds its length to `now`, then
 * `BeginStep` is called until it answers false, with `EndStep` after each step. Time left over
 * stays in `now` for later frames. The functions of `Time` read the same state, and several answer
 * with the step's time while a step runs.
 */
#include "engine/scene/loop/Clock.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr double StepSeconds = 0.01;
constexpr double LongestFrameSeconds = 1.0 / 3;  // After a stall the game falls behind rather than racing to catch up.
constexpr double RoundingSeconds = 1e-7;         // So that sixty frames of 1/60 s earn exactly a hundred steps.

struct {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool isInStep = false;
} state;

double StepTime()
{
    // Multiplied rather than summed up, so rounding errors do not pile up over many steps.
    return static_cast<double>(state.steps) * StepSeconds;
}

}  // namespace

void Clock::Reset()
{
    state = {};
}

void Clock::BeginFrame(double unscaledSeconds)
{
    // The cap applies to game time after scaling: 0.25 s at scale 2 counts as a third of a second,
    // not a half. Unscaled time is not capped.
    const double seconds = std::min(unscaledSeconds * state.scale, LongestFrameSeconds);
    ++state.frames;
    state.now += seconds;
    state.unscaledNow += unscaledSeconds;
    state.delta = static_cast<float>(seconds);
    state.unscaledDelta = static_cast<float>(unscaledSeconds);
}

bool Clock::BeginStep()
{
    // The first frame of 1/60 s earns one step, as 0.02 lies beyond 0.0167; the second reaches
    // 0.0333 and earns two more.
    state.isInStep = state.scale > 0 && StepTime() + StepSeconds <= state.now + RoundingSeconds;
    // Counted before the step runs, so `Now` within a step is the time at its end.
    state.steps += state.isInStep;
    return state.isInStep;
}

void Clock::EndStep()
{
    state.isInStep = false;
}

namespace Time {

float DeltaTime()
{
    return state.isInStep ? FixedDeltaTime : state.delta;
}

float UnscaledDeltaTime()
{
    return state.isInStep ? FixedDeltaTime : state.unscaledDelta;
}

double Now()
{
    return state.isInStep ? StepTime() : state.now;
}

double UnscaledNow()
{
    return state.unscaledNow;
}

float Scale()
{
    return state.scale;
}

void SetScale(float scale)
{
    state.scale = std::max(scale, 0.0f);
}

std::int64_t FrameCount()
{
    return state.frames;
}

std::int64_t StepCount()
{
    return state.steps;
}

bool IsInStep()
{
    return state.isInStep;
}

float StepBlend()
{
    // The share of the next step already passed: 0.0167 s after one step gives about 0.67. The
    // clamp also catches a step that rounding let begin slightly early.
    return Clamp01(static_cast<float>((state.now - StepTime()) / StepSeconds));
}

}  // namespace Time
}  // namespace Corvane::Engine
