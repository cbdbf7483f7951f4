#include "support/TestHost.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

namespace Corvane::Engine {
namespace {

/// An X server of the test's own, as large as the window.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ends[2];
        if (pipe(ends) != 0 || (_server = fork()) < 0)
            throw Error("Cannot start Xvfb");
        if (_server == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "320x200x24",
                   "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

TEST(Window, RealKeysAndClicksArriveAndTheSizeFollowsTheWindow)
{
    const VirtualDisplay display;
    Testing::TestHost host({.display = DisplayMode::Window, .size = {320, 200}});
    const auto comesAbout = [&](const std::string& action, const auto& condition) {
        EXPECT_EQ(std::system(("xdotool " + action).c_str()), 0);
        for (int frame = 0; frame < 1000 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            host->BeginFrame();
            host->input.Pump();
            host->Present();
        }
        return condition();
    };

    const InputDevices& input = host->input;
    ASSERT_TRUE(comesAbout("mousemove 30 20 click 1", [&] { return !input.Fingers().empty(); }));
    EXPECT_EQ(input.Fingers().front().position, Vector2(30, 180));

    const std::pair<std::string, KeyCode> keys[] = {
        {"w", KeyCode::W}, {"9", KeyCode::Digit9}, {"F5", KeyCode::F5}, {"Left", KeyCode::Left}};
    for (const auto& [name, key] : keys)
        EXPECT_TRUE(comesAbout("key " + name, [&] { return input.State(key).wasPressed; })) << name;

    EXPECT_TRUE(
        comesAbout("search --name Tumbra2 windowsize 200 100", [&] { return host->Screen() == ScreenSize{200, 100}; }));
}

}  // namespace
}  // namespace Corvane::Engine
