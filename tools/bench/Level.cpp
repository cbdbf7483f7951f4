#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "framework/settings/SettingsManager.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

// The pilot plays a built-in level with the default settings. The argument is the level, and for `UpscaledFrames` the
// upscaling model too.
namespace Corvane::Tumbra2 {
namespace {

/// Times every frame while it lives.
class FrameTimes final : public Mortal {
public:
    FrameTimes() { Stage::Current().onFrameBegin.Add(this, &FrameTimes::EndFrame); }

    /// With the speed as a multiple of real time, at `framesPerSecond` of the game's clock.
    void Report(benchmark::State& state, int framesPerSecond)
    {
        const double played = static_cast<double>(_milliseconds.size()) / framesPerSecond;
        const double spent = std::accumulate(_milliseconds.begin(), _milliseconds.end(), 0.0) / 1000;
        const auto worst = std::ranges::max_element(_milliseconds) - _milliseconds.begin();
        state.counters["worst at s"] = static_cast<double>(worst) / framesPerSecond;
        std::ranges::sort(_milliseconds);
        state.counters["median ms"] = _milliseconds.at(_milliseconds.size() / 2);
        state.counters["worst ms"] = _milliseconds.back();
        state.counters["x real time"] = played / spent;
    }

private:
    void EndFrame()
    {
        if (Host::Current().HasGraphics())
            Graphics::Current().Finish();
        const auto now = std::chrono::steady_clock::now();
        _milliseconds.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(_began, now)).count());
    }

    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::vector<double> _milliseconds;
};

void Play(benchmark::State& state, DisplayMode display, int framesPerSecond, int seconds,
          std::optional<int> upscaling = std::nullopt)
{
    const Testing::TemporaryFolder data;
    const int level = static_cast<int>(state.range(0));
    Drive::Driver driver({.host = {.display = display, .dataFolder = data.Path()}, .level = level}, framesPerSecond);
    driver.Execute("draw off");
    driver.Execute("until state SpawningInitialParticle");
    if (upscaling)
        SettingsManager::Instance()->SetSSModel(*upscaling);
    for (const char* command : {"draw on", "until state EnableTimer"})
        driver.Execute(command);

    FrameTimes times;
    for (auto _ : state)
        if (!driver.Execute(fmt::format("pilot Level{:02} {}", level, seconds)).At("ok").AsBool())
            state.SkipWithError("The pilot failed");
    times.Report(state, framesPerSecond);
}

/// Frames of 1280 by 720 pixels, over the first twenty seconds.
void LevelFrames(benchmark::State& state)
{
    Play(state, DisplayMode::Offscreen, 60, 20);
}

/// Level 1's frames with each of the three upscaling models.
void UpscaledFrames(benchmark::State& state)
{
    Play(state, DisplayMode::Offscreen, 60, 20, static_cast<int>(state.range(1)));
}

/// Undrawn frames of one step each, over the whole level: a frame's time is a step's, with all game code.
void LevelSteps(benchmark::State& state)
{
    Play(state, DisplayMode::None, 100, 600);
}

BENCHMARK(LevelFrames)->DenseRange(1, 10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(UpscaledFrames)->ArgsProduct({{1}, {0, 1, 2}})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(LevelSteps)->DenseRange(1, 10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Corvane::Tumbra2
