/*
 * Runs the host in a real window on a virtual display and acts on it from outside through xdotool.
 * The tests then run frames until the effect shows, because the display server delivers events in
 * its own time. They cover input and resizing, sleeping while the window is hidden, and an event
 * for a window that has gone.
 */
#include "support/TestHost.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace Corvane::Engine {
namespace {

TEST(Window, RealKeysAndClicksArriveAndTheSizeFollowsTheWindow)
{
    const Testing::VirtualDisplay display;
    Testing::TestHost host({.display = DisplayMode::Window, .size = {320, 200}});
    const auto comesAbout = [&](const std::string& action, const auto& condition) {
        EXPECT_EQ(std::system(("xdotool " + action).c_str()), 0);
        // Gives the event up to 1000 frames of 10 ms, about 10 s. The condition is checked after
        // each frame, since wasPressed lasts for one pump and a later look would miss it.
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
    // The pointer's y counts down from the top and the finger's up from the bottom: 200 - 20 =
    // 180.
    EXPECT_EQ(input.Fingers().front().position, Vector2(30, 180));

    const std::pair<std::string, KeyCode> keys[] = {
        {"w", KeyCode::W}, {"9", KeyCode::Digit9}, {"F5", KeyCode::F5}, {"Left", KeyCode::Left}};
    for (const auto& [name, key] : keys)
        EXPECT_TRUE(comesAbout("key " + name, [&] { return input.State(key).wasPressed; })) << name;

    EXPECT_TRUE(
        comesAbout("search --name Tumbra2 windowsize 200 100", [&] { return host->Screen() == ScreenSize{200, 100}; }));
}

double ThreadSeconds()
{
    // Counts processor time of the calling thread alone, so sleep adds nothing and other threads
    // do not disturb it.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

TEST(Window, AHiddenWindowIsPausedAndWaitsForTheSystemWithoutSpinningUntilItIsShown)
{
    const Testing::VirtualDisplay display;
    Testing::TestHost host({.display = DisplayMode::Window, .size = {320, 200}});
    std::vector<bool> pauses;
    host->onPause.Add(&*host, [&](bool paused) { pauses.push_back(paused); });
    host->WaitWhilePaused();  // Not paused: it returns at once.

    ASSERT_EQ(std::system("xdotool search --sync --name Tumbra2 windowunmap --sync"), 0);
    // The unmapping reaches the host as an event, so frames are run until it is noticed, for at
    // least a second before giving up.
    for (int frame = 0; frame < 500 && !host->IsPaused(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        host->BeginFrame();
    }
    ASSERT_TRUE(host->IsPaused());

    constexpr auto Away = std::chrono::milliseconds(600);
    // WaitWhilePaused blocks this thread, so another one has to show the window again.
    std::thread system([&] {
        std::this_thread::sleep_for(Away);
        EXPECT_EQ(std::system("xdotool search --name Tumbra2 windowmap"), 0);
    });
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadSeconds();
    host->WaitWhilePaused();
    const double cpuSeconds = ThreadSeconds() - startCpu;
    const auto waited = std::chrono::steady_clock::now() - start;
    // Joined before the checks, as a thread that is still joinable when destroyed ends the
    // program.
    system.join();

    EXPECT_FALSE(host->IsPaused());
    EXPECT_GE(waited, Away);
    // Spinning would keep the thread busy for the whole time away; a sixth of it leaves room for a busy machine.
    EXPECT_LT(cpuSeconds, std::chrono::duration<double>(Away).count() / 6) << "It should sleep, not poll";
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(Window, AnEventThatComesAfterItsWindowHasGoneDoesNotEndTheGame)
{
    const Testing::VirtualDisplay display;
    Testing::TestHost host({.display = DisplayMode::Window, .size = {320, 200}});
    // As the library's wake-up may come when the game ends as soon as it is woken: through a connection of its own, and
    // taken by the server after the window has gone.
    Testing::VirtualDisplay::SendToAWindowThatHasGone();
    // Takes in the late event, whose window can no longer be looked up; the host must get past
    // that without quitting.
    host->BeginFrame();
    EXPECT_FALSE(host->IsQuitting());
}

}  // namespace
}  // namespace Corvane::Engine
