/*
 * Fades a picture over the whole screen in, runs a callback behind it and fades it out again, as
 * one routine spread over many frames. Starting and stopping both first end whatever routine is
 * running, so a single one at most drives the shared picture and canvas.
 */
#include "gameplay/effects/TransitionManager.h"

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"

namespace Corvane::Tumbra2 {
namespace {

/// With a frame before, between and after them: time for what the callback began to settle unseen.
constexpr float HoldSeconds[] = {0.02f, 0.1f};

}  // namespace

void TransitionManager::Describe(Contract<TransitionManager>& contract)
{
    contract.Base<SingletonNotDestroy>().Member("alphaRemap", &TransitionManager::alphaRemap);
}

void TransitionManager::OnCreate()
{
    SingletonNotDestroy::OnCreate();
    _image = Object().FindBelow<Picture>(Inactive::Include);
    _canvas = Object().Find<Canvas>();
}

void TransitionManager::StartTransition(Color color, float duration, std::function<void()> onTransitionEnd)
{
    // Ends the old fade first, or two routines would write the picture's colour in turn.
    StopTransition();
    _canvas->SetEnabled(true);
    StartRoutine(CoTransition(color, duration, std::move(onTransitionEnd)));
}

void TransitionManager::StopTransition()
{
    StopAllRoutines();
    _canvas->SetEnabled(false);
    _image->color = Color::Clear;
}

Task<> TransitionManager::CoTransition(Color color, float duration, std::function<void()> onTransitionEnd)
{
    // A duration of 0 skips both fading loops, so it is never a divisor.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDeltaTime();
        // The last frame may overshoot: 0.2 s frames in a 0.5 s fade give 0.4, 0.8 and 1.2, which
        // Cover clamps to 1.
        Cover(color, elapsed / duration);
        co_await Wait::NextFrame();
    }

    Guard("the callback of a transition", onTransitionEnd);  // The cover lifts all the same.
    co_await Wait::NextFrame();
    for (const float seconds : HoldSeconds) {
        co_await Wait::Seconds(seconds);
        co_await Wait::NextFrame();
    }

    for (float remaining = duration; remaining > 0;) {
        remaining -= Time::UnscaledDeltaTime();
        Cover(color, remaining / duration);
        co_await Wait::NextFrame();
    }
    // Comes last because it stops this routine as well.
    StopTransition();
}

void TransitionManager::Cover(Color color, float progress)
{
    _image->color = color.WithAlpha(alphaRemap.Evaluate(Clamp01(progress)));
}

}  // namespace Corvane::Tumbra2
