/*
 * Checks which object a finger or a key reaches, and what that object then hears. The listeners
 * are made by the scene from JSON, so they report by adding words to one shared string. Heard()
 * returns that string and empties it, and a test compares the whole sequence, so a missing,
 * surplus or misplaced event fails. The first two tests raise no events and ask HitTest and
 * FindShownWidget directly.
 */
#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/HitTest.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using enum FingerEvent::Phase;

// Shared by the listeners below and not cleared by the fixture, so a test that raises events has
// to end by taking it with Heard().
std::string heard;

// Writes the name of its object with each event, since two buttons report into the same string.
struct Presses : Behaviour, PressListener {
    void OnPointerDown(const Pointer&) override { heard += Object().name + ":down "; }
    void OnPointerUp(const Pointer&) override { heard += Object().name + ":up "; }
    void OnPointerClick(const Pointer&) override { heard += Object().name + ":click "; }
};

// Listens for hovering as well, which shows when the finger enters and leaves the area around a
// drag.
struct Drags : Behaviour, DragListener, HoverListener {
    void OnDrag(const Pointer& pointer) override { heard += fmt::format("drag{} ", pointer.delta.x); }
    void OnEndDrag(const Pointer&) override { heard += "end "; }
    void OnPointerEnter(const Pointer&) override { heard += "enter "; }
    void OnPointerExit(const Pointer&) override { heard += "exit "; }
};

class Pointers : public testing::Test, protected Testing::TestScreen {
protected:
    // A covers 0 to 100 both ways. B hangs from the top, from 980 to 1080 on a screen 1080 high.
    static constexpr Vector2 OnA{50, 50};
    static constexpr Vector2 OnB{50, 1050};
    // Two keys lead to A. The veil comes last, so it lies in front of both buttons, but is out of
    // play until a test switches it on.
    static constexpr std::string_view TwoButtons = R"(
        {"name": "A", "behaviours": {"Rect": {"anchor": "BottomLeft", "size": 100}, "Presses": {}, "KeyShortcut": {"keys": ["W", "Up"]}}},
        {"name": "B", "behaviours": {"Rect": {"anchor": "TopLeft", "size": 100}, "Presses": {}}},
        {"name": "Veil", "active": false, "behaviours": {"Picture": {"blocksPointers": true}}})";

    // Scenes name these behaviours in JSON, so both types must be known before one is shown.
    Pointers() { stage.Types().Add<Presses>().Add<Drags>(); }
    static std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(Pointers, HitTheFrontmostThingThatTakesThem)
{
    // Front is listed after Back and so lies over it. An empty name means that nothing is hit: a
    // group that is not interactable still stops the pointer, where one that takes no pointers
    // lets it through to Back.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("behaviours": {"Presses": {}})", "Front"},
        {R"("behaviours": {"Picture": {}})", "Back"},
        {R"("behaviours": {"Picture": {"blocksPointers": true}})", "Front"},
        {R"("behaviours": {"Presses": {}, "AlphaGroup": {"takesPointers": false}})", "Back"},
        {R"("behaviours": {"Presses": {}, "AlphaGroup": {"alpha": 0}})", "Back"},
        {R"("behaviours": {"Presses": {}, "AlphaGroup": {"interactable": false}})", ""},
        {R"("behaviours": {"Presses": {}, "Canvas": {"enabled": false}})", "Back"},
        {R"("behaviours": {"Presses": {}, "Rect": {"size": [400, 20]}})", "Front"},
        {R"("behaviours": {"Presses": {}, "Rect": {"size": [400, 20]}}, "rotation": [0, 0, 90])", "Back"},
        {R"("behaviours": {"Clip": {}, "Rect": {"size": 20}}, "children": [{"behaviours": {"Presses": {}, "Rect": {"size": 900}}}])",
         "Back"}};
    for (const auto& [front, expected] : cases) {
        stage.Clear();
        Show(fmt::format(R"({{"name": "Back", "behaviours": {{"Presses": {{}}}}}}, {{"name": "Front", {}}})", front));
        // 100 to the right of the middle of a 1920 by 1080 screen. That is inside a strip of 400
        // by 20, which reaches 200 each way, but outside the same strip turned upright, which
        // reaches 10. The clip of 20 shuts out its large child in the same way.
        const SceneObject* hit = HitTest({1060, 540});
        EXPECT_EQ(hit ? hit->name : "", expected) << front;
    }
}

TEST_F(Pointers, WhatASolidScreenCoversIsNeitherShownNorReached)
{
    // Back is hidden when the cover is opaque, fills the screen and blocks pointers. Each later
    // case breaks one of these conditions, and Back is shown again.
    const std::pair<std::string_view, bool> cases[] = {
        {R"("Picture": {"color": "#0e1626", "blocksPointers": true})", false},
        {R"("Picture": {"color": "#0e1626"})", true},  // A veil: pointers pass through it.
        {R"("Picture": {"color": "#0e162680", "blocksPointers": true})", true},
        {R"("Picture": {"color": "#0e1626", "blocksPointers": true}, "Rect": {"size": [1920, 540]})", true},
        {R"("Picture": {"color": "#0e1626", "blocksPointers": true}, "AlphaGroup": {"alpha": 0.5})", true}};
    for (const auto& [cover, isBackShown] : cases) {
        stage.Clear();
        Show(fmt::format(R"({{"name": "Back", "behaviours": {{"Presses": {{}}}}}},
                            {{"name": "Cover", "behaviours": {{{}}}}}, {{"name": "Front",
                             "children": [{{"name": "Button", "behaviours": {{"Presses": {{}}, "Rect": {{"size": 100}}}}}}]}})",
                         cover));
        EXPECT_EQ(FindShownWidget("Back").has_value(), isBackShown) << cover;
        // The button comes after the cover, so no cover can hide it.
        EXPECT_TRUE(FindShownWidget("Button").has_value()) << cover;
    }
}

TEST_F(Pointers, EachFingerKeepsItsOwnButtonAndOnlyALiftOverItClicks)
{
    Show(TwoButtons);
    Touch(Down, OnA, 1);
    Touch(Down, OnB, 2);
    // Finger 1 lifts over the button it pressed, which clicks. Finger 2 pressed B and lifts over
    // A: B hears its up without a click, and A hears nothing of it.
    Touch(Up, OnA, 1);
    Touch(Up, OnA, 2);
    EXPECT_EQ(Heard(), "A:down B:down A:up A:click B:up ");

    Touch(Down, OnA);
    // A cancelled touch releases the button but does not click it, even though the finger is still
    // over it.
    Touch(Cancel, OnA);
    Touch(Down, OnB);
    // A button switched off while held hears one up and no click. The lift that follows adds
    // nothing.
    Object("B").SetActive(false);
    Touch(Up, OnB);
    EXPECT_EQ(Heard(), "A:down A:up B:down B:up ");
}

TEST_F(Pointers, ADragTakesTheFingerFromAButtonInside)
{
    Show(fmt::format(R"({{"behaviours": {{"Drags": {{}}}}, "children": [{}]}})", TwoButtons));
    Touch(Down, OnA);
    // The first move of 5 is too short to start a drag. At 20 the button is released without a
    // click, and the drag reports the full 20 since the press rather than the last 15. The move to
    // 30 adds 10.
    for (const float right : {5, 20, 30})
        Touch(Move, OnA + Vector2(right, 0));
    Touch(Up, OnA + Vector2(30, 0));
    EXPECT_EQ(Heard(), "enter A:down A:up drag20 drag10 end exit ");
}

TEST_F(Pointers, KeysPressAButtonUnlessItIsCovered)
{
    Show(TwoButtons);
    // The second key goes down while the first holds the button, and adds no second press. Letting
    // go of W changes nothing while Up is still held.
    for (const KeyEvent& event : {KeyEvent{KeyCode::W}, {KeyCode::Up}, {KeyCode::W, false}})
        Send(event);
    EXPECT_EQ(Heard(), "A:down ");
    // The last key to be released lifts the button and clicks it.
    Send(KeyEvent{KeyCode::Up, false});
    EXPECT_EQ(Heard(), "A:up A:click ");

    // The veil now covers A and blocks pointers, so the key is to have no effect either.
    Object("Veil").SetActive(true);
    Send(KeyEvent{KeyCode::W});
    Send(KeyEvent{KeyCode::W, false});
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace Corvane::Engine
