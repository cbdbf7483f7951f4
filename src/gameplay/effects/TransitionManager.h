#pragma once

#include "engine/core/Curve.h"
#include "framework/Singleton.h"

namespace Corvane::Engine {
class Canvas;
class Picture;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The game's one full-screen fade, behind which scenes change and lives begin.
class TransitionManager final : public SingletonNotDestroy<TransitionManager> {
public:
    Curve alphaRemap = Curve::Linear(0, 0, 1, 1);  ///< From progress to the cover's opacity.

    static void Describe(Contract<TransitionManager>& contract);

    /// Covers the screen over `duration` unscaled seconds, calls back, and uncovers it as slowly, even when the
    /// callback throws. It replaces a running transition. The short hold in the middle is game time, so the time scale
    /// must not be 0.
    void StartTransition(Color color, float duration, std::function<void()> onTransitionEnd);
    /// A callback that has not run yet is dropped.
    void StopTransition();

private:
    void OnCreate() override;
    Task<> CoTransition(Color color, float duration, std::function<void()> onTransitionEnd);
    void Cover(Color color, float progress);

    Ref<Picture> _image;
    Ref<Canvas> _canvas;
};

}  // namespace Corvane::Tumbra2
