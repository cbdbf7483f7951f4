#include "support/Folders.h"
#include "support/PipedChild.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// Launches of the driver, each a process of its own, so that its start and its peak memory are its own and not those
// of the benchmarks before it.
namespace Corvane::Tumbra2 {
namespace {

using Testing::TemporaryFolder;

struct Launch {
    double secondsToFirstAnswer =
        0;                     ///< From the start of the process: its first frame, if the first command asks one.
    double peakMegabytes = 0;  ///< The most memory that the process held at once.
    bool isOk = false;         ///< Every command answered well, and the process ended well.
};

/// Runs the driver with `arguments` and the variables `environment` added to ours, feeding it `commands`.
Launch RunDriver(const std::vector<std::string>& arguments, const std::string& commands,
                 const std::vector<std::string>& environment = {})
{
    const std::string program = (Testing::BuildFolder() / "tumbra2-drive").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const std::optional<Testing::PipedChild> child = Testing::SpawnPiped(program, argv.data(), envp.data());
    if (!child)
        return {};
    // The pipe holds far more than a few commands, so they can all be written before the driver reads any.
    const bool isWritten =
        write(child->input, commands.data(), commands.size()) == static_cast<ssize_t>(commands.size());
    close(child->input);

    Launch launch;
    std::string answers;
    for (char byte; read(child->output, &byte, 1) == 1;) {
        if (byte == '\n' && launch.secondsToFirstAnswer == 0)
            launch.secondsToFirstAnswer =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        answers += byte;
    }
    close(child->output);

    int status = 0;
    rusage usage{};
    if (wait4(child->pid, &status, 0, &usage) != child->pid)
        return launch;
    constexpr double KilobytesInAMegabyte = 1024;
    launch.peakMegabytes = static_cast<double>(usage.ru_maxrss) / KilobytesInAMegabyte;
    launch.isOk = isWritten && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                  std::ranges::count(answers, '\n') == std::ranges::count(commands, '\n') &&
                  answers.find("\"ok\":false") == std::string::npos;
    return launch;
}

/// From the start of the process to the end of its first frame, the logo screen's, at 1280 by 720. The argument is 0
/// for an empty shader cache, as at the first launch after an install or an update of the graphics driver, and 1 for a
/// filled one.
void FirstFrame(benchmark::State& state)
{
    const bool isWarm = state.range() != 0;
    const TemporaryFolder data;
    std::optional<TemporaryFolder> cache;
    for (auto _ : state) {
        if (!cache || !isWarm) {
            cache.emplace();
            if (isWarm)
                RunDriver({"--data", data.Path().string()}, "frames 1\n",
                          {"MESA_SHADER_CACHE_DIR=" + cache->Path().string()});
        }
        const Launch launch = RunDriver({"--data", data.Path().string()}, "frames 1\n",
                                        {"MESA_SHADER_CACHE_DIR=" + cache->Path().string()});
        if (!launch.isOk)
            state.SkipWithError("The driver failed");
        state.SetIterationTime(launch.secondsToFirstAnswer);
        state.counters["peak MB"] = launch.peakMegabytes;
    }
}

/// The most memory that the game holds while it loads a level and the pilot plays its first twenty seconds, drawn at
/// 1280 by 720 as in `LevelFrames`. The argument is the level, or 0 for five seconds of the main menu after the logo,
/// which every player passes on the way to a level.
void LevelMemory(benchmark::State& state)
{
    const TemporaryFolder data;
    const int level = static_cast<int>(state.range());
    std::vector<std::string> options = {"--data", data.Path().string()};
    std::string commands = "until scene 0_MainMenu\nframes 300\n";
    if (level > 0) {
        options.insert(options.end(), {"--level", std::to_string(level)});
        commands = fmt::format(
            "draw off\nuntil state SpawningInitialParticle\ndraw on\nuntil state EnableTimer\npilot Level{:02} 20\n",
            level);
    }
    for (auto _ : state) {
        const Launch launch = RunDriver(options, commands);
        if (!launch.isOk)
            state.SkipWithError("The driver failed");
        state.counters["peak MB"] = launch.peakMegabytes;
    }
}

BENCHMARK(FirstFrame)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelMemory)->DenseRange(0, 10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Corvane::Tumbra2
