#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "support/TestHost.h"
#include "support/TestStage.h"

#include <benchmark/benchmark.h>

// One whole frame of the showcase at 1280 by 720. The argument is the render scale in percent.
namespace Corvane::Engine {
namespace {

void ShowcaseFrame(benchmark::State& state)
{
    Testing::TestHost host({.display = DisplayMode::Offscreen});
    Testing::TestStage test;
    Graphics graphics;
    AddRenderTypes(test.stage.Types());
    RenderSettings::Current().renderScale = static_cast<float>(state.range()) / 100;
    test.LoadFixture("Showcase");

    const auto runFrame = [&] {
        test.RunFrames(1, 1.0 / 60);
        host->Present();
        graphics.Finish();
    };
    runFrame();  // It compiles the shaders.
    for (auto _ : state)
        runFrame();
    state.counters["triangles"] = graphics.DrawnTriangles();
}

BENCHMARK(ShowcaseFrame)->Arg(50)->Arg(85)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Engine
