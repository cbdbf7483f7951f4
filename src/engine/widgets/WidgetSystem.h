#pragma once

#include "engine/widgets/pointers/PointerRouter.h"

namespace Corvane::Engine {

class Overlay;

/// Runs the canvases: hands them the host's pointers, lays them out at the end of each frame, and draws them whenever
/// a frame is drawn. Make it after the host and the stage. Throws an error that says what to install without the font.
class WidgetSystem final : public Mortal {
public:
    WidgetSystem();

private:
    void OnInput(const InputEvent& event);
    static void LayOut();
    static void Draw(Overlay& overlay);

    PointerRouter _pointers;
};

}  // namespace Corvane::Engine
