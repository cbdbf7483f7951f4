/*
 * Checks what the level's screen shows and when its buttons answer: status bars, collectible
 * counters, tips, the pause and the result. Most tests enter level 1, bring about a change through
 * the game's own objects or through Do commands, let some frames pass and then read the widgets.
 * Two of them first write a changed copy of the managers' scene, which has to be in place before
 * the level is entered. The first test needs no level, since BallStatusSlider::Read turns a value
 * into text and fill by itself.
 */
#include "LevelPlay.h"
#include "engine/host/Host.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/localization/Localization.h"
#include "engine/widgets/text/Label.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/level/CollectionUIManager.h"
#include "ui/level/LevelColorEdgeUI.h"
#include "ui/level/LevelStatusUI.h"
#include "ui/level/ResultUI.h"
#include "ui/tips/TipsManager.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using Display = LevelPlay;
using SliderType = BallStatusSlider::SliderType;

TEST(StatusBar, ReadsEachValueInItsOwnWay)
{
    // Durability rounds its text but not its fill. Scale counts 1 as 100% and fills the bar at
    // 250%, so 1 fills 100 / 250, which is 40. The temperatures fit (t + 100) / 380 of the bar:
    // 2.5 gives 102.5 / 380, or 26.97%, and -120 is held at 0. A value that rounds to zero from
    // below shows no minus.
    const std::tuple<SliderType, float, std::string_view, float> cases[] = {
        {SliderType::Durability, 99.6f, "100%", 99.6f},
        {SliderType::Scale, 1, "100%", 40},
        {SliderType::Scale, 3, "250%", 100},
        {SliderType::Temperature, 2.5f, "2°", 26.97f},
        {SliderType::Temperature, -0.4f, "0°", 26.21f},
        {SliderType::Temperature, -120, "<b>−</b>120°", 0}};
    for (const auto& [type, value, text, fill] : cases) {
        EXPECT_EQ(BallStatusSlider::Read(type, value).text, text);
        EXPECT_NEAR(BallStatusSlider::Read(type, value).fill, fill, 0.01f) << text;
    }
}

TEST_F(Display, TheBarsFollowTheBallAndItsKind)
{
    Enter(1);
    const LevelStatusUI& display = *LevelStatusUI::Instance();
    // The ball that the level starts with has no wetness bar; the sponge ball below brings it out,
    // and the respawn hides it again.
    EXPECT_FALSE(display.wetnessSlider->Object().IsActive());

    PlayerSpawner::Instance()->SwitchBall(false, "SpongeBall");
    Ball().AddDurability(-40);
    Steps(10);
    EXPECT_EQ(display.ballNameText->text, Localization::Text("Play/SpongeBall"));
    EXPECT_TRUE(display.wetnessSlider->mark->IsActive());
    EXPECT_EQ(display.durabilitySlider->text->text, "60%");
    // At 60% durability the red edge is expected at 0.25 - 0.03 = 0.22, with a little room for
    // rounding.
    EXPECT_NEAR(LevelColorEdgeUI::Instance()->redEdge->color.a, 0.25f - 0.1f * 0.3f, 0.01f);

    Running().CallDeath();
    // This state comes before play resumes, so the bars must be back to a fresh ball by then and
    // not just once it rolls.
    Do("until state SpawningInitialParticle");
    EXPECT_EQ(display.durabilitySlider->text->text, "100%");
    EXPECT_FALSE(display.wetnessSlider->Object().IsActive());

    // Changing the type must change the icon too, so the durability bar now carries the same
    // sprite as the power bar.
    display.durabilitySlider->SetType(SliderType::Power);
    EXPECT_EQ(display.durabilitySlider->icon->sprite, display.powerSlider->icon->sprite);
}

TEST_F(Display, CountersFillThreeRowsAndNoMore)
{
    Enter(1);
    CollectionUIManager& counters = *CollectionUIManager::Instance();
    ASSERT_EQ(counters.line1->ChildCount(), 1);
    const CollectionKind score = counters.GetPrototypeDataByName("Score");
    // One short of the maximum must not pass for complete; the next one tips it.
    counters.AddCount(score, counters.GetMaxCount(score) - 1);
    EXPECT_FALSE(counters.IsCollectAllScores());
    counters.AddCount(score, 1);
    EXPECT_TRUE(counters.IsCollectAllScores());

    for (int kind = 0; kind < 20; ++kind)
        counters.TestAddCollection();
    Steps(2);
    // The score counter is still the first in its row after all the additions, and shows its full
    // count.
    const CollectionUI& first = counters.line1->Child(0).Get<CollectionUI>();
    EXPECT_EQ(first.count->text, first.maxCount->text);
    for (const Ref<SceneObject>& line : {counters.line1, counters.line2, counters.line3}) {
        EXPECT_GT(line->ChildCount(), 1);
        // The width that the counters ask for must fit within the row, however many kinds were
        // added.
        EXPECT_LE(line->Get<Rect>().PreferredWidth(), line->Get<Rect>().LocalArea().Size().x);
    }
}

/// The level's canvas with `patch` laid over the fields of its behaviours.
void LayOutLevelCanvas(const Testing::TemporaryFolder& content, std::string_view patch)
{
    // Starts from the shipped scene, so a patch has to name just the fields that it changes. Must
    // run before Enter, which loads the scene.
    const auto shipped = Testing::SourceFolder() / "content/Scenes/2_LevelManagers.json";
    Json scene = Json::Parse(FileOperations().Read(shipped).value());
    for (Json& object : scene["objects"].EditArray())
        if (const Json* name = object.Find("name"); name && name->AsString() == "LevelCanvas")
            object["behaviours"].Merge(Json::Parse(patch));
    content.Write("Scenes/2_LevelManagers.json", scene.Text());
}

TEST_F(Display, TheCanvasTakesWhatItIsLaidOutWithAndKeepsTheMapTestLineEmpty)
{
    LayOutLevelCanvas(content, R"({"LevelStatusUI": {"mapTestingText": "ResultTitle"},
        "ResultUI": {"loadingText": "Figures", "loadingProgress": "Status/Durability/Track", "CustomMapBG": "Icons/Key"},
        "CollectionUIManager": {"allPrototypesList": ["Collections/Key", "Collections/Score"]}})");
    Enter(1);
    const ResultUI& result = *ResultUI::Instance();
    EXPECT_TRUE(result.loadingProgress && result.customMapBG);

    Label& line = *LevelStatusUI::Instance()->mapTestingText;
    // A leftover text is put in by hand, so that the change of language has something to clear
    // away.
    line.text = "Level01";
    Localization::Select(Localization::LocaleOf("ja"));
    EXPECT_EQ(line.text, "");
}

TEST_F(Display, AKindOfCollectibleThatTheSceneKnowsTwiceIsNamedAndTheCountersStillCount)
{
    LayOutLevelCanvas(content,
                      R"({"CollectionUIManager": {"allPrototypesList": ["Collections/Key", "Collections/Key"]}})");
    Enter(1);
    // Taking the errors out with std::exchange checks them and leaves the log empty in one step.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("'Key' is known twice")));
    // Score is not in the patch, yet it must still have a maximum: the doubled entry may not stop
    // the counting.
    EXPECT_GT(
        CollectionUIManager::Instance()->GetMaxCount(CollectionUIManager::Instance()->GetPrototypeDataByName("Score")),
        0);
}

TEST_F(Display, ATipOutlastsAPauseAndLeavesWhenTheBallHasRolledOn)
{
    // Searches again on every call, so it can serve both as a condition to wait for and as a
    // check.
    const auto showsTip = [] { return TipsManager::Instance()->Object().FindBelow<TipUI>() != nullptr; };
    Enter(1);
    // Up stays pressed to the end of the test, as the tip leaves after the ball has rolled on.
    Do("frames 150\npress Up");
    driver->RunUntil(showsTip, "the first tip");
    Do("tap Pause\nuntil visible Resume\nframes 50\ntap Resume\nframes 50");
    EXPECT_TRUE(showsTip());
    driver->RunUntil([&] { return !showsTip(); }, "its end");
    EXPECT_TRUE(Running().IsPlaying());
}

TEST_F(Display, TheButtonsAnswerAsSoonAsAPauseEnds)
{
    Enter(1);
    // Up goes down directly after the tap on Resume and is held for 20 frames, so a delay before
    // the buttons answer would leave the ball too slow.
    Do("frames 150\ntap Pause\nuntil visible Resume\nframes 50\ntap Resume\npress Up\nframes 20\nrelease Up");
    EXPECT_GT(Velocity().z, 0.5f);

    Do("tap Pause\nuntil visible Resume\nframes 50");
    // The key goes down during the pause and no release follows. Once the level resumes it must
    // still count as held and push the ball sideways.
    Host::Current().input.Queue(KeyEvent{KeyCode::D});
    Do("frames 10\ntap Resume\nframes 20");
    EXPECT_GT(Velocity().x, 0.5f);
}

TEST_F(Display, TheResultLetsOnlyTheNextLevelCutItsRevealShort)
{
    Enter(1);
    const ResultUI& result = *ResultUI::Instance();
    Running().CallLevelComplete(false, {});
    // Twenty frames after it appears, the next-level button already answers while the other two
    // are still locked.
    Do("until visible NextLevel\nframes 20");
    EXPECT_TRUE(result.nextLevelBtn->Interactive());
    EXPECT_FALSE(result.restartBtn->Interactive());
    EXPECT_FALSE(result.quitBtn->Interactive());

    Do("frames 200\ntap Quit\nframes 10");
    // Quit is accepted by now, but ten frames later the level is still in its end state; the menu
    // follows after that.
    EXPECT_EQ(Running().levelStateType, LevelStateType::LevelEnd);
    Do("until scene 0_MainMenu");
}

}  // namespace
}  // namespace Corvane::Tumbra2
