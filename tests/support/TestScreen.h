#pragma once

#include "engine/widgets/Survey.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTypes.h"
#include "support/TestHost.h"
#include "support/TestStage.h"

namespace Corvane::Testing {

/// A stage with widgets and fingers to touch them. At the default size a canvas unit is a pixel.
struct TestScreen : TestHost, TestStage {
    using Phase = Engine::FingerEvent::Phase;

    Engine::WidgetSystem widgets;

    explicit TestScreen(Engine::HostOptions options = {.size = {1920, 1080}}) : TestHost(std::move(options))
    {
        AddWidgetTypes(stage.Types());
    }

    /// Adds a canvas with these children, given as the inside of a JSON list, and runs a frame.
    void Show(std::string_view children)
    {
        Load(fmt::format(R"({{"name": "Canvas", "behaviours": {{"Canvas": {{}}}}, "children": [{}]}})", children));
        RunFrames(1);
    }

    /// Runs one frame after it.
    void Send(Engine::InputEvent event)
    {
        (*this)->input.Queue(std::move(event));
        (*this)->input.Pump();
        RunFrames(1);
    }

    void Touch(Phase phase, Engine::Vector2 pixel, int finger = 0) { Send(Engine::FingerEvent{finger, phase, pixel}); }

    void TapAt(Engine::Vector2 pixel)
    {
        Touch(Phase::Down, pixel);
        Touch(Phase::Up, pixel);
    }

    /// Throws unless something of that name shows.
    static Engine::Area AreaOf(std::string_view name) { return Engine::FindShownWidget(name).value().area; }
    void Tap(std::string_view name) { TapAt(AreaOf(name).Center()); }
};

}  // namespace Corvane::Testing
