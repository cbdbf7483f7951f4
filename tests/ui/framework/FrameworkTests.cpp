/*
 * Builds small screens from JSON, drives them with touches and counted frames, and checks what the
 * user would see and hear. The fixture loads the shared services before each test and gathers
 * callbacks from all objects in one list, so that their order can be compared too. After each test
 * it demands an empty error log, so a test that provokes an error has to take it out of the log
 * itself. The expected values of the fades rest on a frame of a hundredth of a second.
 */
#include "engine/audio/AudioTypes.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/TestScreen.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/framework/controls/IconToggle.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/framework/controls/UITag.h"
#include "ui/framework/navigation/ModalWindowManager.h"
#include "ui/framework/navigation/NavigationManager.h"
#include "ui/framework/panels/PanelUIManager.h"
#include "ui/framework/perspective/HoverPerspectiveUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using enum FingerEvent::Phase;
using Words = std::vector<std::string>;

class UIFramework : public testing::Test, protected Testing::TestScreen, protected Mortal {
protected:
    Words events;

    UIFramework()
    {
        AddAudioTypes(stage.Types());
        AddUIFrameworkTypes(stage.Types());
        Load(R"({"template": "Templates/UI/Services"})");
    }

    void TearDown() override { EXPECT_EQ(log.errors, Words()); }

    // Records a callback as one word, its values joined to the name without a gap: "page" called
    // with 7 gives "page7", and a callback without values gives the bare name.
    template <class... Value>
    void Note(CallbackList<Value...>& event, std::string name)
    {
        event.template Add<Mortal>(
            this, [this, name](Value... value) { events.push_back((name + ... + fmt::format("{}", value))); });
    }

    static int SoundsPlaying()
    {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }
};

TEST_F(UIFramework, AFadeThatIsReversedGoesOnFromWhereItIsAndTakesOnlyTheRest)
{
    Show(R"({"name": "P", "behaviours": {"PanelUI": {"uiAnimation": {
        "duration": 1, "controlAlpha": true, "controlPosition": true, "positionFrom": [100, 0, 0],
        "inAnimationCurve": [[0, 0], [1, 1]], "outAnimationCurve": [[0, 1], [1, 0]]}}}})");
    auto& panel = Object("P").Get<PanelUI>();
    const auto takesPointers = [] { return Object("P").Get<AlphaGroup>().takesPointers; };
    // Game time stands still for the whole test, so the fades below can only pass if they run on
    // unscaled time.
    Time::SetScale(0);
    panel.ClosePanel(true);
    EXPECT_FALSE(Object("P").IsActive());

    panel.OpenPanel(false);
    RunFrames(40);
    // Forty frames are 0.4 of the duration, and the curve is straight: alpha is 0.4, and x has
    // come 40 of the 100 units from its start, which leaves 60.
    EXPECT_NEAR(panel.Alpha(), 0.4, 0.001);
    EXPECT_NEAR(Rect::Of(panel).Position().x, 60, 0.1);
    EXPECT_FALSE(takesPointers());

    // Closing takes up the fade at 0.4 and loses 0.01 a frame: 0.2 is left after 20 frames, and 21
    // more finish it and switch the object off. A fade begun anew from 1 would still stand at 0.8
    // at the first check.
    panel.ClosePanel(false);
    RunFrames(20);
    EXPECT_NEAR(panel.Alpha(), 0.2, 0.001);
    RunFrames(21);
    EXPECT_FALSE(Object("P").IsActive());

    panel.OpenPanel(false);
    // One frame more than the fade needs. The panel takes pointers only when it has opened fully,
    // not on the way as at 0.4 above.
    RunFrames(101);
    EXPECT_TRUE(takesPointers());
}

TEST_F(UIFramework, ManagerKeepsOnePanelOpenAndItsPageCurrent)
{
    Show(
        R"({"name": "Set", "behaviours": {"PanelUIManager": {"panels": ["A", "B", "C"], "firstOpenPanel": 1}}, "children": [
        {"name": "A", "template": "Templates/UI/Panel"}, {"name": "B", "template": "Templates/UI/Panel"},
        {"name": "C", "template": "Templates/UI/Panel"}]})");
    auto& set = Object("Set").Get<PanelUIManager>();
    // Attached after the first panel has opened, so the list holds nothing of B's own opening.
    Note(set.onPageChanged, "page");
    Note(Object("B").Get<NavigationPage>().onExitPage, "exit B");
    Note(Object("C").Get<NavigationPage>().onEnterPage, "enter C");
    const auto shown = [] {
        return std::array{Object("A").IsActive(), Object("B").IsActive(), Object("C").IsActive()};
    };
    EXPECT_EQ(shown(), (std::array{false, true, false}));

    // The call for A falls while opening is disabled and leaves no trace, not even once the flag
    // is cleared. Index 7 ends at the last panel, C, though the callback passes on the 7. From C
    // there is no next page, so the last call adds neither an event nor a log line.
    set.disableOpenPanel = true;
    set.OpenPanelByIndex(0);
    set.disableOpenPanel = false;
    set.OpenPanelByIndex(7);
    set.OpenNextPage();
    EXPECT_EQ(events, (Words{"exit B", "enter C", "page7"}));
    EXPECT_EQ(log.lines, Words{"Open Panel: [2]C"});
    EXPECT_EQ(SoundsPlaying(), 1);

    RunFrames(30);
    // C is already open, so asking for it again adds no event: the count stays at three.
    set.OpenPanelByIndex(2, false);
    RunFrames(30);
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(UIFramework, WindowsShutOutWhatIsBehindAndReturnToThePageThatTheyCameFrom)
{
    content.Write("Strings/en/Test.json", R"({"Title": "Notice"})");
    Show(
        R"({"name": "Page", "template": "Templates/UI/Panel", "children": [{"name": "Play", "template": "Templates/UI/Button"}]},
            {"name": "First", "template": "Templates/UI/Window", "with": {"title": "Test/Title"}},
            {"name": "Second", "template": "Templates/UI/Window"})");
    auto& first = Object("First").Get<ModalWindowManager>();
    auto& second = Object("Second").Get<ModalWindowManager>();
    const auto currentPage = [] { return NavigationManager::Instance()->currentPage->Object().name; };
    Note(Object("Play").Get<MobileButton>().onClickEvent, "play");
    Note(first.onClose, "closed");
    Object("Page").Get<NavigationPage>().EnterPage(false);

    // The window has not been opened yet, so this must not call onClose; the single "closed" in
    // the list comes from the later close.
    first.CloseWindow();
    first.OpenOverCurrentPage();
    second.OpenOverCurrentPage();
    RunFrames(40);
    // Both windows lie over the page and must keep this tap from the button. The order of the list
    // proves it: "closed" stands before the only "play".
    Tap("Play");
    EXPECT_EQ(first.windowTitle->text, "Notice");
    second.CloseWindow();
    EXPECT_EQ(currentPage(), "First");

    first.CloseWindow();
    EXPECT_EQ(currentPage(), "Page");
    Tap("Play");
    first.OpenOverCurrentPage();  // While it is still closing.
    // Long enough for the interrupted closing to have ended. It must not switch the reopened
    // window off, while the second window, closed earlier, is gone.
    RunFrames(40);
    EXPECT_TRUE(Object("First").IsActive());
    EXPECT_FALSE(Object("Second").IsActive());
    EXPECT_EQ(events, (Words{"closed", "play"}));
}

TEST_F(UIFramework, SoundPoolGrowsWhilePausedAndIsReusedAfterwards)
{
    UISFXManager& sounds = *UISFXManager::Instance();
    const auto playFour = [&] {
        for (int i = 0; i < 4; ++i)
            sounds.PlaySFX(UISFXManager::UISFXType::Pressed, 1);
    };
    // An unknown type is ignored without an error: four sounds play after the next round, not
    // five.
    sounds.PlaySFX(static_cast<UISFXManager::UISFXType>(7), 1);
    playFour();
    EXPECT_EQ(SoundsPlaying(), 4);

    // With time stopped the first four sources do not come free, however many frames pass, so the
    // next round adds four more and makes eight. Once time has run again all eight are free, and
    // two rounds of four fit without a ninth.
    Time::SetScale(0);
    RunFrames(200);
    playFour();
    EXPECT_EQ(sounds.Object().ChildCount(), 8);
    Time::SetScale(1);
    RunFrames(200);
    playFour();
    playFour();
    EXPECT_EQ(sounds.Object().ChildCount(), 8);
}

TEST_F(UIFramework, AButtonDisabledUnderTheFingerStaysDisabledAndSilent)
{
    Show(R"({"name": "B", "template": "Templates/UI/Button"})");
    auto& button = Object("B").Get<MobileButton>();
    // The alphas in the order normal, highlighted, disabled: a button under the finger reads (0,
    // 1, 0).
    const auto layers = [&] {
        return Vector3(button.normal->alpha, button.highlighted->alpha, button.disabled->alpha);
    };
    Note(button.onClickEvent, "click");

    Touch(Down, AreaOf("B").Center());
    EXPECT_EQ(layers(), Vector3(0, 1, 0));
    // Comes between Down and Up on purpose. The Up must neither click nor bring back the normal
    // layer; the one click and the one sound counted at the end belong to the later tap.
    button.SetInteractive(false);
    Touch(Up, AreaOf("B").Center());
    EXPECT_EQ(layers(), Vector3(0, 0, 1));

    button.SetInteractive(true);
    Tap("B");
    EXPECT_EQ(layers(), Vector3(1, 0, 0));
    EXPECT_EQ(events, Words{"click"});
    EXPECT_EQ(SoundsPlaying(), 1);
}

TEST_F(UIFramework, TextButtonsAndTagsFollowTheLanguage)
{
    content.Write("Strings/en/Test.json", R"({"Word": "一"})");
    content.Write("Strings/ja/Test.json", R"({"Word": "一二三"})");
    Show(R"({"name": "B", "template": "Templates/UI/TextButton", "with": {"key": "Test/Word", "textSize": 40}},
            {"name": "Tag", "template": "Templates/UI/Tag", "with": {"key": "Test/Word"}},
            {"name": "Mark", "template": "Templates/UI/Tag", "with": {"icon": "Icons/Star"}})");
    // Taken while the word has one character. The Japanese word has three, each as wide as the
    // text is high, so the button grows by 2 * 40; comparing the difference leaves its margins out
    // of the sum.
    const float width = AreaOf("B").Size().x;
    Localization::Select(Localization::LocaleOf("ja"));
    EXPECT_NEAR(AreaOf("B").Size().x - width, 2 * 40, 0.01);
    EXPECT_NEAR(AreaOf("Tag").Size().x, 18 + 3 * 26 + 18, 0.01);
    EXPECT_NEAR(AreaOf("Mark").Size().x, 8 + 30 + 18, 0.01);
}

TEST_F(UIFramework, AGroupOfIconTogglesHasOneOnAndTellsThePreviousStates)
{
    Show(R"({"behaviours": {"Row": {}, "IconToggleGroup": {"iconToggles": ["A", "B", "C"]}}, "children": [
        {"name": "A", "template": "Templates/UI/IconToggle", "with": {"group": "..", "isOn": true}},
        {"name": "B", "template": "Templates/UI/IconToggle", "with": {"group": ".."}},
        {"name": "C", "template": "Templates/UI/IconToggle", "with": {"group": "..", "isOn": true}}]})");
    // A and C both ask to be on, and the group has settled that before the callbacks are attached.
    for (const char* name : {"A", "B", "C"})
        Note(Object(name).Get<IconToggle>().onValueChanged, name);
    // C is the one left on, and tapping it changes nothing: no sound and no event. Tapping B then
    // reports the states before the change, B off and C on. A was off already and says nothing.
    Tap("C");
    EXPECT_EQ(SoundsPlaying(), 0);
    Tap("B");
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_EQ(events, (Words{"Bfalse", "Ctrue"}));
}

TEST_F(UIFramework, ACardTiltsAwayUnderThePointerAndSettles)
{
    (*this)->Resize({960, 540});
    Show(R"({"name": "Card", "behaviours": {"Rect": {"size": [400, 200]}, "CornerPinImage": {"sprite": "Icons/Star"},
                "HoverPerspectiveUI": {"innerImage": "Inner", "matrixGraphics": [[".", 1], ["Corner", 2], ["Plain"]]}},
             "children": [{"name": "Inner", "behaviours": {"CornerPinImage": {}}}, {"name": "Plain"},
                          {"name": "Corner", "behaviours": {"Rect": {"anchor": "BottomRight", "size": 50},
                                                            "CornerPinImage": {"sprite": "Icons/Star"}}}]})");
    // Plain has no graphic, which is the error expected here. The exchange empties the log, or
    // TearDown would fail the test.
    EXPECT_EQ(std::exchange(log.errors, {}), Words{"Cannot find IMatrixGraphic!"});
    EXPECT_NEAR(Rect::Of(Object("Inner")).size.x, 113.14, 0.01);
    const auto meshOf = [](std::string_view name) { return Object(name).Get<Graphic>().Meshes().at(0); };
    const auto missBy = [&](std::string_view name, int vertex, Vector2 expected) {
        return glm::distance(meshOf(name).vertices.at(vertex).position, expected);
    };
    // The mesh is a grid of 5 by 5 squares, 50 triangles, with 6 vertices to a row counted from
    // the lower left. Vertex 5 ends the bottom row, and 30 = 5 * 6 begins the top one.
    constexpr int LowerRight = 5;
    constexpr int UpperLeft = 30;
    EXPECT_EQ(meshOf("Card").indices.size(), 50u * 3);

    Touch(Move, AreaOf("Card").At({0, 0.9999f}), MouseFinger);
    RunFrames(300);
    // The same shift, right and down, pulls the corner under the pointer into the card and pushes
    // the opposite corner out, to about (228, -114). Corner is listed with the factor 2 and so
    // moves twice as far.
    const Vector2 inward(28.28, -14.14);  // 0.7071 of a tenth of the card.
    EXPECT_LT(missBy("Card", UpperLeft, Vector2(-200, 100) + inward), 0.1);
    EXPECT_LT(missBy("Card", LowerRight, Vector2(200, -100) + inward), 0.1);
    EXPECT_LT(missBy("Corner", LowerRight, inward * 2.0f), 0.1);

    Touch(Move, {1, 1}, MouseFinger);
    RunFrames(120);
    EXPECT_LT(missBy("Card", UpperLeft, {-200, 100}), 0.3);
}

}  // namespace
}  // namespace Corvane::Tumbra2
