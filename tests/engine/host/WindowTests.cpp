#include "support/TestHost.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <thread>

namespace Corvane::Engine {
namespace {

TEST(Window, RealKeysAndClicksArriveAndTheSizeFollowsTheWindow)
{
    const Testing::VirtualDisplay display;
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
