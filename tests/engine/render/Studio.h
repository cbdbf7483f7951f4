#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "support/TestHost.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace Corvane::Engine {

/// A stage that knows the renderer's behaviours, without graphics.
struct RenderStage : Testing::TestStage {
    RenderStage() { AddRenderTypes(stage.Types()); }
};

/// A small screen to draw on.
struct Studio {
    static constexpr ScreenSize Size{160, 120};

    Testing::TestHost host{{.display = DisplayMode::Offscreen, .size = Size}};
    RenderStage test;
    Graphics graphics;

    Studio() { RenderSettings::Current() = {}; }
};

}  // namespace Corvane::Engine
