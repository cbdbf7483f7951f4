/*
 * Drives the widgets as a player would, with touches, keys, text and frames on a test screen. Each
 * test shows a small JSON scene, sends its input, then reads areas, texts or states back.
 * Positions are in a space with its origin at the bottom left. An error logged along the way fails
 * the test at its end.
 */
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/PictureParticles.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/motion/Animator.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using enum FingerEvent::Phase;

// Mortal lets the fixture itself be the owner of the callbacks that it adds.
class Controls : public testing::Test, protected Testing::TestScreen, protected Mortal {
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }
};

TEST_F(Controls, SliderFollowsAFingerBeyondItsEndsAndReportsEachChangeOnce)
{
    Show(R"({"name": "S", "behaviours": {"Rect": {"anchor": "BottomLeft", "size": [200, 50]},
             "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "Fill"}}, "children": [{"name": "Fill", "behaviours": {"Rect": {}}}]})");
    std::vector<float> values;
    Object("S").Get<Slider>().onValueChanged.Add<Mortal>(this, [&](float value) { values.push_back(value); });
    // The slider is 200 wide for 10 whole values, so 20 to a value: 61 / 20 rounds to 3, and the
    // fill ends at 60.
    Touch(Down, {61, 20});
    EXPECT_NEAR(AreaOf("Fill").max.x, 60, 0.01);
    // 63 still rounds to 3 and reports nothing; 900 is held to 10, though the finger has left the
    // slider.
    Touch(Move, {63, 20});
    Touch(Move, {900, 500});
    Object("S").Get<Slider>().SetValueWithoutNotify(2);
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
}

TEST_F(Controls, InputFieldEditsWholeCharactersWhileItHasTheFocus)
{
    Show(R"({"name": "F", "behaviours": {"Rect": {"size": 300}, "Label": {}, "InputField": {"label": "."}}})");
    // Has no effect, as nothing has the focus yet.
    Send(TextEvent{"lost"});
    Tap("F");
    Send(TextEvent{"a关<b>"});
    // Home and two steps right put the caret behind the ideograph, which one Backspace removes
    // whole although it takes three bytes in UTF-8.
    for (const KeyCode key : {KeyCode::Home, KeyCode::Right, KeyCode::Right, KeyCode::Backspace}) {
        Send(KeyEvent{key});
        Send(KeyEvent{key, false});
    }
    (*this)->SetClipboard("x\ny");
    // Ctrl is not released, so V pastes. The line break is dropped from the clipboard's text,
    // which leaves xy.
    Send(KeyEvent{KeyCode::LeftCtrl});
    Send(KeyEvent{KeyCode::V});
    // The field is centred on the screen, so a tap in the corner takes the focus away.
    TapAt({5, 5});
    Send(TextEvent{"lost"});
    EXPECT_EQ(Object("F").Get<Label>().PlainText(), "axy<b>");
}

struct Numbers : RecyclingList {
    // Naming rows by index lets a test find them with AreaOf.
    void ShowRow(SceneObject& row, int index) override { row.name = std::to_string(index); }
};

TEST_F(Controls, ALongListMakesOnlyTheRowsInViewAndSpringsBackFromItsEnd)
{
    stage.Types().Add<Numbers>();
    Show(R"({"name": "List", "behaviours": {"Rect": {"anchor": "BottomLeft", "size": 400}, "Clip": {},
                                            "Numbers": {"content": "Rows", "rowTemplate": {}}},
             "children": [{"name": "Rows", "behaviours": {"Rect": {"anchor": "FillTop"}}}]})");
    auto& list = Object("List").Get<Numbers>();
    list.SetCount(1000);

    Touch(Down, {50, 300});
    Touch(Move, {50, 200});
    // Dragging down at the first row pulls past the start, which counts as negative scrolling.
    EXPECT_LT(list.Scrolled(), -20);
    Touch(Up, {50, 200});
    RunFrames(100);
    EXPECT_NEAR(AreaOf("0").max.y, 400, 0.5);

    list.GlideToRow(500, 0.2f, 0.25f);
    RunFrames(21);
    // The row rests a quarter of the view's 400 below its top: 400 - 100 = 300.
    EXPECT_NEAR(AreaOf("500").max.y, 300, 0.01);
    EXPECT_FALSE(list.VisibleRow(0));
    EXPECT_LE(Object("Rows").ChildCount(), 5);
}

TEST_F(Controls, AnimatorRunsWhilePausedFollowsItsParametersAndResetsWithItsObject)
{
    Show(R"({"name": "A", "behaviours": {"Animator": {"states": {
        "Hidden": {"tracks": [{"alpha": 0}], "when": {"Ready": "In"}},
        "In": {"tracks": [{"alpha": [[0, 0], [1, 1]], "ease": "Linear"}], "next": "Shown"}, "Shown": {}}}}})");
    auto& animator = Object("A").Get<Animator>();
    const float& alpha = Object("A").Get<AlphaGroup>().alpha;
    // With game time stopped, the progress below has to come from unscaled time.
    Time::SetScale(0);
    animator.SetBool("Ready", true);
    RunFrames(51);
    EXPECT_NEAR(alpha, 0.5, 0.001);
    RunFrames(60);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_EQ(alpha, 1);

    Object("A").SetActive(false);
    Object("A").SetActive(true);
    RunFrames(10);
    // The parameter was reset too: had Ready stayed set, alpha would be rising again.
    EXPECT_EQ(alpha, 0);
    EXPECT_THROW(animator.Play("Lost"), DataError);
}

TEST_F(Controls, ParticlesBurstAndDie)
{
    Show(R"({"name": "P", "behaviours": {"PictureParticles": {"burst": 12, "lifetime": 0.5}}})");
    auto& particles = Object("P").Get<PictureParticles>();
    particles.Play();
    // 45 frames stay within the lifetime of 0.5 s, and 55 go past it.
    RunFrames(45);
    EXPECT_EQ(particles.Count(), 12);
    RunFrames(10);
    EXPECT_EQ(particles.Count(), 0);
}

}  // namespace
}  // namespace Corvane::Engine
