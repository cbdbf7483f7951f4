/*
 * Feeds made-up events to InputDevices and checks what a frame would see of them. Events wait in a
 * queue until Pump applies them, and the pressed and released flags last for a single pump.
 * Pausing the host lets go of held keys and fingers.
 */
#include "support/LogCapture.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using Phase = FingerEvent::Phase;

TEST(Input, ATapShorterThanAPumpIsHeldForOne)
{
    InputDevices input;
    input.Queue(KeyEvent{KeyCode::Space, true});
    input.Queue(FingerEvent{7, Phase::Down, {10, 20}});
    input.Queue(FingerEvent{7, Phase::Up, {10, 20}});
    input.Queue(KeyEvent{KeyCode::Space, false});
    EXPECT_FALSE(input.State(KeyCode::Space).isHeld);

    // The queue already holds the releases too, but they are kept back for the next pump; applied
    // at once, the tap would go unseen.
    input.Pump();
    EXPECT_TRUE(input.State(KeyCode::Space).isHeld && input.State(KeyCode::Space).wasPressed);
    EXPECT_EQ(input.Fingers().size(), 1u);

    input.Pump();
    EXPECT_TRUE(input.State(KeyCode::Space).wasReleased);
    EXPECT_FALSE(input.State(KeyCode::Space).isHeld || input.State(KeyCode::Space).wasPressed);
    EXPECT_TRUE(input.Fingers().empty());

    input.Pump();
    EXPECT_FALSE(input.State(KeyCode::Space).wasReleased);
}

TEST(Input, FingersMoveApartAndTheMouseIsOneOfThem)
{
    InputDevices input;
    input.Queue(FingerEvent{MouseFinger, Phase::Move, {100, 100}});
    input.Queue(FingerEvent{1, Phase::Down, {1, 1}});
    input.Pump();
    EXPECT_EQ(input.Fingers().size(), 1u);
    // The first known position has nothing to be compared with, so it counts as no movement.
    EXPECT_EQ(input.MouseMove(), Vector2(0, 0));

    input.Queue(FingerEvent{MouseFinger, Phase::Down, {103, 96}});
    input.Queue(FingerEvent{1, Phase::Move, {2, 2}});
    input.Queue(FingerEvent{1, Phase::Move, {5, 5}});
    input.Pump();
    ASSERT_EQ(input.Fingers().size(), 2u);
    // Of two moves in one pump the later one stands. Finger 1 comes first because it went down a
    // pump before the mouse.
    EXPECT_EQ(input.Fingers()[0].position, Vector2(5, 5));
    EXPECT_EQ(input.Fingers()[1].position, Vector2(103, 96));
    EXPECT_EQ(input.MouseMove(), Vector2(3, -4));
    EXPECT_TRUE(input.State(MouseButton::Left).wasPressed);
}

TEST(Input, AListenerMayPumpOrFailWithoutLosingOrReorderingEvents)
{
    Testing::LogCapture log;
    InputDevices input;
    std::string heard;
    input.onEvent.Add(&log, [&](const InputEvent& event) {
        const std::string text = std::get<TextEvent>(event).text;
        if (text == "a") {
            input.Queue(TextEvent{"c"});
            // This inner pump must not deliver "b" or "c" before "a" is done: since `heard` grows
            // after it, that would give "bca". The error at "b" must not cost "c" either.
            input.Pump();
        }
        heard += text;
        if (text == "b")
            throw Error("Broken");
    });
    input.Queue(TextEvent{"a"});
    input.Queue(TextEvent{"b"});
    input.Pump();
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Input, GoingToTheBackgroundLetsGoOfEverythingAndIsToldOnce)
{
    Testing::TestHost host;
    std::vector<bool> notices;
    host->onPause.Add(&*host, [&](bool paused) { notices.push_back(paused); });
    host->input.Queue(KeyEvent{KeyCode::W, true});
    host->input.Pump();
    host->input.Queue(FingerEvent{3, Phase::Down});

    host->SetPaused(true);
    host->SetPaused(true);
    host->SetPaused(false);
    // The finger's Down was still queued when the pause came. Two pumps leave time for a touch
    // that is held for one pump to end.
    host->input.Pump();
    host->input.Pump();
    EXPECT_FALSE(host->input.State(KeyCode::W).isHeld);
    EXPECT_TRUE(host->input.Fingers().empty());
    EXPECT_EQ(notices, (std::vector{true, false}));
}

TEST(Input, KeyNamesKeepInStepWithTheKeys)
{
    EXPECT_EQ(EnumName(KeyCode::W), "W");
    EXPECT_EQ(EnumName(KeyCode::Escape), "Escape");
    EXPECT_EQ(EnumName(KeyCode::RightAlt), "RightAlt");
}

}  // namespace
}  // namespace Corvane::Engine
