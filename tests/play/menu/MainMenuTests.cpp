/*
 * Drives the main menu by touch, from the logos through login to the level cards, and checks what
 * the player sees and what is logged. Start or LogIn must come first, since they launch the game
 * and set the store pointer. The tests then steer login, compliance and remaining play time
 * through the store's fields, and move the game on with small scripts given to Do. Waits are
 * counted in frames, sixty to the second.
 */
#include "engine/render/resources/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "framework/userdata/UserDataManager.h"
#include "play/menu/Menu.h"
#include "ui/menu/CameraMover.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/leaderboard/LeaderBoardItemsList.h"
#include "ui/menu/profile/UserInfoUI.h"
#include "ui/startup/LogoScreen.h"

namespace Corvane::Tumbra2 {
namespace {

TEST_F(Menu, TakesANewPlayerThroughALevelAndRemembersThem)
{
    LogIn();
    Tap({"Play"});
    Do("until visible Level1");
    EXPECT_EQ(TextOf("HighScore"), "HS -");
    Tap({"Level1"});
    Do("until state EnableTimer \n pilot");
    Tap({"NextLevel"});
    Do("until scene 1_Loading \n until state EnableTimer");
    Tap({"Pause", "Quit"});

    Do("until scene 0_MainMenu \n until visible Level2");
    EXPECT_EQ(TextOf("LevelNumber"), "第 2 关");
    EXPECT_FALSE(FindShownWidget("Level2")->object->FindChild("Cover/Locked")->IsActive());
    Tap({"Level1"});
    // Kept to compare after the restart. It must differ from the empty mark, or the later
    // comparison would also pass with nothing saved.
    const std::string record = TextOf("SpeedRecord");
    EXPECT_NE(record, "SR -");
    Tap({"Back", "Settings", "Next", "Back"});

    // This start taps neither the notice nor the login, so it reaches the main panel only if both
    // were remembered.
    Restart();
    EXPECT_FALSE(Shows("NoticeClose"));
    EXPECT_EQ(TextOf("Play"), "开始游戏");
    Tap({"Play", "Level1"});
    EXPECT_EQ(TextOf("SpeedRecord"), record);
}

TEST_F(Menu, GlidesItsCameraFromOnePoseToTheOther)
{
    LogIn();
    auto& mover = Scenes::FindObject("Camera")->Get<CameraMover>();
    const auto wayTo = [&](const Ref<SceneObject>& place) {
        return glm::distance(mover.GetTransform().Position(), place->transform.Position());
    };
    // The curve runs from 0 to 2 and the glide lasts 4 seconds. After 60 frames, a quarter of the
    // time, it gives 0.5, so both ends are equally far. After 180 it gives 1.5, yet the camera
    // must stand exactly at the end and not beyond it.
    mover.animationCurve = Curve::Linear(0, 0, 1, 2);  // It overshoots from half time on.
    mover.animationDuration = 4;
    mover.ReplayAnimation();
    EXPECT_EQ(wayTo(mover.from), 0);
    Do("frames 60");
    EXPECT_NEAR(wayTo(mover.from) / wayTo(mover.to), 1, 0.05f);
    Do("frames 120");
    EXPECT_NEAR(wayTo(mover.to), 0, 0.001f);
}

TEST_F(Menu, FadesTheGameLogoInOverFourSecondsWhileItsContrastFallsToPlain)
{
    Start();
    const LogoScreen& logo = Scenes::FindObject("LogoScreen")->Get<LogoScreen>();
    const Ref<AlphaGroup> studio = logo.corvLogoCanvas;
    const Ref<AlphaGroup> game = logo.tumbra2LogoCanvas;
    const std::shared_ptr<Material> look = logo.tumbra2LogoImage->material;
    // The frame limit keeps a fade that never ends from hanging the test. The loop relies on the
    // studio logo being visible at the start, as it would otherwise stop at once.
    for (int frame = 0; studio->alpha > 0 && frame < 1200; ++frame)  // The studio's film, then its fade.
        Do("frames 1");
    Do("frames 6");  // Into the pause between the two logos.
    EXPECT_EQ(game->alpha, 0);
    EXPECT_EQ(look->GetFloat("_Contrast"), 4);

    int framesShown = 0;
    // Frames at alpha 0 are passed over without counting, so the rest of the pause does not
    // lengthen the fade: 240 frames are expected, give or take 2.
    for (; game->alpha < 1 && framesShown < 600; Do("frames 1"))
        if (game->alpha > 0)
            ++framesShown;
    EXPECT_NEAR(framesShown, 4 * 60, 2);
    EXPECT_EQ(look->GetFloat("_Contrast"), 1);  // Not a little past it.
    Do("until scene 0_MainMenu");
}

TEST_F(Menu, ShowsTheVersionAndTheDateOfTheRecord)
{
    LogIn();
    EXPECT_EQ(TextOf("Version"), "Ver. " + CrossSceneDataContainer::gameVersion + " BETA");
    // The date is overwritten before the user panel opens, so the panel fills itself from it.
    // Month and day are expected without leading zeros.
    DateTime& created = UserDataManager::Instance()->userData.createdTime;
    std::tie(created.year, created.month, created.day) = std::tuple(2024, 3, 7);
    Tap({"User"});
    Do("until visible UserName");
    EXPECT_EQ(Scenes::FindAll<UI::UserInfoUI>().at(0)->createdDate->text, "2024-3-7");
}

TEST_F(Menu, OpensOnlyForTheComplianceCodesThatAdmit)
{
    // Three outcomes are told apart: refused and logged out, refused but still logged in, and
    // admitted. The last two codes stand for the ones that do not refuse.
    const struct {
        int code;
        bool opens;
        bool staysLoggedIn;
    } cases[] = {{1000, false, false}, {1001, false, false}, {9002, false, false}, {1100, false, true},
                 {1200, false, true},  {7, true, true},      {500, true, true}};

    Start();
    Tap({"NoticeClose"});
    for (const auto& [code, opens, staysLoggedIn] : cases) {
        SCOPED_TRACE(code);
        // Each case needs the login button again, which the menu does not show once a code has
        // admitted the player.
        GameSDKManager::Instance().LogOut();
        store->complianceCode = code;
        Tap({"Login"});
        Do("frames 60");
        EXPECT_EQ(Shows("Play"), opens);
        EXPECT_EQ(Shows("Login"), !opens);
        EXPECT_EQ(MainMenuUI::Instance()->IsLocked(), !opens);
        EXPECT_EQ(store->CurrentAccount().Result().has_value(), staysLoggedIn);
    }
}

TEST_F(Menu, OffersAFailedLoginAgain)
{
    Start();
    // Set only after Start, because Start installs the store that this field belongs to.
    store->loginFails = true;
    Tap({"NoticeClose", "Login"});
    EXPECT_EQ(TimesLogged("用户登录取消或错误"), 1);
    store->loginFails = false;
    // Tapping Play waits until it is visible, so this passes only if the second login went
    // through.
    Tap({"Login", "Play"});
}

TEST_F(Menu, StaysLockedWhenARefusalComesUnderTheBlackCover)
{
    LogIn();
    // Static, so it outlives the scene load that follows and makes the menu open on the level
    // cards instead of the main panel.
    MainMenuUI::enterState = MainMenuUI::EnterState::SelectLevel;
    Scenes::Load("0_MainMenu");
    Do("frames 30");
    EXPECT_TRUE(Shows("Level1"));

    store->complianceCode = 1001;
    // The refusal is sent while the entry cover still lies over the menu. Once the cover has gone,
    // the menu must still be locked and offer the login, not the levels.
    store->StartCompliance("someone");
    Do("frames 240");
    EXPECT_FALSE(Shows("EnterBlack"));
    EXPECT_TRUE(MainMenuUI::Instance()->IsLocked());
    EXPECT_TRUE(Shows("Login"));
}

TEST_F(Menu, EntersNoLockedLevelAndNoneWithoutPlayTime)
{
    LogIn();
    // Two taps leave one line in the log: the first brings the card to the middle and the second
    // tries to enter. Level1 later needs a single tap, being selected already.
    Tap({"Play", "Level2", "Level2"});
    EXPECT_EQ(TimesLogged("Level Data is Null or Locked"), 1);

    store->remainingSeconds = 0;
    Tap({"Level1", "Level1"});
    EXPECT_EQ(TimesLogged("当前可玩时间不足，无法进行游戏！"), 1);

    // A single second left is enough to enter; only zero refuses.
    store->remainingSeconds = 1;
    Tap({"Level1"});
    Do("until scene 1_Loading");
    EXPECT_EQ(TimesLogged("Entering level 1"), 1);
}

TEST_F(Menu, SnapsTheCarouselToTheNearestCardAfterADrag)
{
    // The size is fixed because the drags below are in pixels, and how far one moves the cards
    // depends on the screen.
    LogIn({.host = {.size = {1920, 1080}}});
    Tap({"Play"});
    // A card takes 333 pixels of a drag, and before the first there is none to snap to.
    const std::pair<int, int> levelAfterDrag[] = {{-140, 1}, {-220, 2}, {-600, 4}, {900, 1}, {900, 1}};
    // Each drag starts from the card the last one left. 140 pixels are 0.42 of a card and fall
    // back to 1, 220 are 0.66 and reach 2, 600 are 1.8 and lead from 2 to 4, and 900 back are 2.7
    // and end at 1. The last drag pulls against the edge and stays there.
    for (const auto& [pixels, level] : levelAfterDrag) {
        Do(fmt::format("frames 120 \n drag Carousel {} 0 \n frames 120", pixels));
        EXPECT_EQ(TextOf("LevelNumber"), fmt::format("第 {} 关", level));
        EXPECT_NEAR(PlaceOf(fmt::format("Level{}", level)).x, 0.5f, 0.001f);
    }
}

TEST_F(Menu, KeepsTheSelectionOfALeaderboardInsideItsRows)
{
    LogIn();
    Tap({"Leaderboards"});
    LeaderBoardItemsList& list = *Scenes::FindAll<LeaderBoardItemsList>().at(0);
    // With no rows yet, a step must leave the index at 0.
    list.Navigate(1);
    EXPECT_EQ(list.currentSelectedItemIndex, 0);

    for (int row = 0; row < 40; ++row)
        list.AddItemsAt(row, {std::make_shared<LeaderBoardItemModel>()});
    list.NavigateTo(2);
    // From row 2 this asks for row 102, and the selection must stop at the last row, 39. The
    // frames that follow let the list scroll until that row has a widget.
    list.Navigate(100);
    Do("frames 30");
    EXPECT_FALSE(list.Data()[2]->isSelected);
    EXPECT_TRUE(list.Data()[39]->isSelected);
    EXPECT_NE(list.VisibleRow(39), nullptr);
}

}  // namespace
}  // namespace Corvane::Tumbra2
