/*
 * Plays the built-in levels through the driver and checks the game's own state: steps, score,
 * lives, records, sound, settings and steering. Most tests begin with `Enter`, which returns when
 * play starts; those about the spawn or a real window call `Launch` and wait for states
 * themselves. Resetting `driver` ends the game but leaves the data folder, so a second `Enter` in
 * the same test starts from what the first one saved. Values needed for a later comparison are
 * therefore read before the restart or reset.
 */
#include "LevelPlay.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/layout/Rect.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/input/MobileInput.h"
#include "play/DriverProcess.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

namespace Corvane::Tumbra2 {
namespace {

using enum LevelStateType;

TEST_F(LevelPlay, TheBallComesAfter461StepsAndTheScoreDrainsOnlyWhileItIsPlayed)
{
    Launch({.level = 1}, 100);
    Do("until state SpawningInitialParticle");
    const auto spawnBegan = Time::StepCount();
    Do("until state EnableTimer");
    EXPECT_EQ(Time::StepCount() - spawnBegan + 1, 461);  // The step that began it counts.

    // A step is a hundredth of a second here, so this brings the level's clock to 2000, which is
    // 20 seconds. If the clock stood at 1, it would run 1999 steps.
    Steps(2000 - Running().levelTimeCs);
    EXPECT_EQ(Running().levelScore, 1900 * LevelManager::ScoreUnitsPerPoint);

    // Coming back to the foreground does not resume by itself: in all three cases the clock must
    // stand still for 200 steps and go on after Resume is tapped.
    for (const char* pause : {"key Escape", "tap Pause", "background\nforeground"}) {
        Do(pause);
        Do("until visible Resume");
        const int time = Running().levelTimeCs;
        Steps(200);
        EXPECT_EQ(Running().levelTimeCs, time) << pause;
        Do("tap Resume\nframes 100");
        EXPECT_GT(Running().levelTimeCs, time) << pause;
    }
}

TEST_F(LevelPlay, APauseWaitsForTheSpawnEffectAndThenHoldsTheSpawn)
{
    Launch({.level = 1}, 100);
    Do("until state SpawningInitialParticle");
    Do("background\nforeground");
    // Too early in the spawn the request is refused with one line in the log, and it is not kept
    // for later.
    EXPECT_FALSE(Running().isPaused);
    EXPECT_EQ(std::ranges::count(log.lines, "Cannot Pause In Current State"), 1);

    Steps(150);  // The spawn effect plays 100 steps into the state.
    Do("background\nforeground");
    ASSERT_TRUE(Running().isPaused);
    Steps(600);  // Longer than the rest of the spawn would take.
    EXPECT_EQ(Running().levelStateType, SpawningInitialParticle);
    EXPECT_FALSE(PlayerSpawner::Instance()->currentPlayerBall);

    Do("tap Resume\nuntil state EnableTimer");
    EXPECT_TRUE(PlayerSpawner::Instance()->currentPlayerBall);
}

TEST_F(LevelPlay, AFallCosts500PointsAndTheNextLifeBeginsAtTheCheckpoint)
{
    Enter(1);
    const Vector3 start = Running().rebirthPosition;
    Do("pilot Level01 17");
    const Vector3 checkpoint = Running().rebirthPosition;
    // Makes sure that the checkpoint was reached. Were it still the start, the comparisons of
    // places below could not tell the two apart.
    ASSERT_GT(glm::distance(start, checkpoint), 50);

    // Left is held until the ball has fallen, then let go so that the next life does not begin by
    // rolling off again.
    Do("press Left\nuntil state DeathFade\nrelease Left");
    const int score = Running().LevelScoreFloorInt();
    Do("until state EnableTimer");
    EXPECT_NEAR(Running().LevelScoreFloorInt(), score - 500, 1);
    EXPECT_EQ(Running().deathCount, 1);
    EXPECT_LT(glm::distance(Position(), checkpoint), 0.1f);
    Steps(100);
    EXPECT_EQ(Ball().Durability(), 100) << "after its drop";

    Do("key Escape\nuntil visible Restart\ntap Restart");
    // Waiting for the fade first makes sure that the `EnableTimer` which follows belongs to the
    // new run and not to the one just paused.
    Do("until state RestartFade\nuntil state EnableTimer");
    EXPECT_EQ(Running().deathCount, 0);
    // Neither the 500 points nor the death may outlast a restart.
    EXPECT_GE(Running().LevelScoreFloorInt(), 1999);
    EXPECT_LT(glm::distance(Position(), start), 0.1f);
}

TEST_F(LevelPlay, AClearedLevelShowsItsResultAndTheRecordOutlastsTheRun)
{
    Enter(1);
    Do("pilot\nuntil visible NextLevel\nframes 600");
    // Read now, because the restart below sets both back.
    const int score = Running().LevelScoreFloorInt(), time = Running().levelTimeCs;
    EXPECT_NE(Do("ui").Text().find(UserDataMobile::CsToTimeString(time)), std::string::npos);

    Do("tap Restart\nuntil state EnableTimer");
    EXPECT_LT(Running().levelTimeCs, 5);

    // Ends the first game, so that the records can reach the second only through the data folder.
    driver.reset();
    Enter(1);
    EXPECT_EQ(UserDataManager::Instance()->userData.GetBestRecord(true, 1), score);
    EXPECT_EQ(UserDataManager::Instance()->userData.GetBestRecord(false, 1), time);
}

TEST_F(LevelPlay, AClearIsKeptFromTheMomentOfTheGoal)
{
    // Quitting the game a tenth of a second after the goal, long before the result shows.
    Enter(1);
    Do("pilot");
    const int score = Running().LevelScoreFloorInt(), time = Running().levelTimeCs;
    Steps(10);
    // The result must not be up yet, or this would not show that the record is saved before it.
    ASSERT_FALSE(FindShownWidget("NextLevel"));
    driver.reset();
    Enter(1);
    EXPECT_EQ(UserDataManager::Instance()->userData.GetBestRecord(true, 1), score);
    EXPECT_EQ(UserDataManager::Instance()->userData.GetBestRecord(false, 1), time);

    // The result still judges the run against the records before it: the same route gives no new record now.
    Do("pilot\nuntil visible NextLevel\nframes 300");
    // The second run need not match the first to the step, so the label is compared with the same
    // condition worked out from the run itself.
    EXPECT_EQ(FindShownWidget("NewRecord").has_value(),
              Running().levelTimeCs < time || Running().LevelScoreFloorInt() > score);
    driver.reset();

    // Killed half a second after the goal, as a phone kills a game swiped away.
    std::filesystem::remove_all(data.Path() / "UserData");
    {
        // A process of its own can be killed without any of its closing code running. The records
        // were deleted before it, so a time above 0 afterwards can come only from this run.
        DriverProcess game({"--no-draw", "--level", "1", "--data", data.Path().string()});
        game.Do("until state EnableTimer");
        game.Do("pilot");
        game.Do("frames 30");
        game.Kill();
    }
    Enter(1);
    EXPECT_GT(UserDataManager::Instance()->userData.GetBestRecord(false, 1), 0);
}

TEST_F(LevelPlay, QuittingLeadsBackToTheMenu)
{
    Enter(1);
    Do("frames 100\nkey Escape\nuntil visible Quit\ntap Quit");
    Do("until scene 0_MainMenu\nframes 100");
    // Quit is tapped in a paused level, so a clock that stayed stopped would show in the scale.
    EXPECT_FALSE(LevelManager::Instance());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelPlay, ALevelIsHeardWithoutClipping)
{
    Enter(7, {.sound = AudioOutput::Target::Memory});
    const Json mix = Do(fmt::format("listen 3 {}", (data.Path() / "mix.wav").string()));
    // The music at 0.7 in its group at 70 %, over the wind at 0.5: both are made to peak near full scale.
    EXPECT_LT(mix.At("peakDb").AsDouble(), 0);
    EXPECT_GT(mix.At("rmsDb").AsDouble(), -40);
    // Three seconds of two channels at 44100 samples, with 4 bytes to a float, make 1,058,400
    // bytes; the file's header puts it above that.
    EXPECT_GT(std::filesystem::file_size(data.Path() / "mix.wav"), 3 * 44100 * 2 * sizeof(float));
}

TEST_F(LevelPlay, TheWoodenBallIsQuickAndStopsShort)
{
    Enter(1);
    Do("frames 150\npress Up\nframes 400\nrelease Up");
    EXPECT_NEAR(Velocity().z, 6, 0.5f);

    const float brakedAt = Position().z;
    Do("press Down");
    // The stop is the first moment at which the ball no longer moves forward, and by then it may
    // have gone less than 3 units since braking began.
    driver->RunUntil([] { return Velocity().z <= 0; }, "a stop");
    EXPECT_LT(Position().z - brakedAt, 3);
}

TEST_F(LevelPlay, PauseStaysWithinReachOfAFingerWhateverSizeTheSettingsGiveAButton)
{
    for (const int scale : {9, 1000}) {
        SCOPED_TRACE(scale);
        // Doubled braces are single ones after `fmt::format`; the lone pair takes the scale. The
        // file has to be there before `Enter` launches the game.
        data.Write("UserData/settings.json",
                   fmt::format(R"({{"Controls": {{"ButtonMap1": {{"MoveForward": {{"scale": {}, "position": )"
                               R"({{"x": 0.85, "y": 0.5}}}}}}}}}})",
                               scale));
        Enter(1);
        Do("tap Pause\nframes 20");
        EXPECT_TRUE(State("paused").AsBool());
        driver.reset();
    }
}

TEST_F(LevelPlay, ASettingOfTheWrongTypeLeavesTheLayoutAndTheVolumesAsThePlayerMadeThem)
{
    // Only `Quality` has a value of the wrong type. The checks below show that the button's place
    // and the music's volume still come from this file: x 0.3 and y 0.6 of the screen, and a BGM
    // of 30 as -14 dB.
    data.Write("UserData/settings.json", R"({"Graphics": {"Quality": 2.5, "SSModel": 1, "FPSLimit": 2},
        "Controls": {"ButtonMap1": {"MoveForward": {"scale": 1.5, "rotation": 0, "position": {"x": 0.3, "y": 0.6}}}},
        "Audios": {"Master": 100, "BGM": 30, "SFX": 100, "UI": 100}})");
    Enter(1);
    EXPECT_LT(
        glm::distance(Canvas::Screen().FractionOf(FindShownWidget("Up").value().area.Center()), Vector2(0.3f, 0.6f)),
        0.001f);
    EXPECT_FLOAT_EQ(AudioMixer::Decibels("BGM"), -14);
    EXPECT_FLOAT_EQ(RenderSettings::Current().renderScale, 0.5f);
    Do("until visible FileNotice");
    EXPECT_THAT(FindShownWidget("FileNotice")->text, testing::HasSubstr("settings could not be read"));
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("settings.json.bad")));
}

TEST_F(LevelPlay, ButtonsLaidOutInATallWindowStayApartInAWideOne)
{
    Enter(1, {.host = {.size = {400, 1200}}});
    // The buttons are laid out at 400 by 1200 and then have to fit a window of another shape, with
    // two frames to do it in.
    Host::Current().Resize({1280, 720});
    Steps(2);
    const auto& buttons = *Input::MobileInput::Instance();
    // With y growing upwards, the lower edge of Up must lie above the upper edge of Down.
    EXPECT_GT(Rect::Of(*buttons.up->unpressedImage).ScreenArea().min.y,
              Rect::Of(*buttons.down->unpressedImage).ScreenArea().max.y);
}

TEST_F(LevelPlay, TwoFingersSteerDiagonally)
{
    Enter(1);
    Do("frames 150\npress Up\npress Right\nframes 40");
    EXPECT_GT(Velocity().z, 1);
    EXPECT_NEAR(Velocity().x, Velocity().z, 0.3f);
}

TEST_F(LevelPlay, ThePilotMovesItsThumbsNoMoreThanTenTimesASecond)
{
    using Button = Input::MobileInput::ButtonType;
    Enter(1);
    std::vector<double> moves;
    std::array<bool, 4> held{};
    // Compares the four buttons with those of the frame before and notes the time when any
    // differs. The exchange stores the new state and hands back the old, so a change is noted
    // once.
    Stage::Current().onLateUpdate.Add(&log, [&] {
        std::array<bool, 4> now{};
        for (const Button button : {Button::Up, Button::Down, Button::Left, Button::Right})
            now[static_cast<int>(button)] = Input::MobileInput::Instance()->GetButtonHold(button);
        if (std::exchange(held, now) != now)
            moves.push_back(Time::Now());
    });
    for (int slice = 0; slice < 40; ++slice)  // Each command ends by letting go, as the checkpoint test plays.
        Do("pilot Level01 0.5");

    ASSERT_GT(moves.size(), 40u);
    // Neighbouring changes must be a tenth of a second apart: 2.00 and 2.10 pass, 2.00 and 2.05 do
    // not. The tiny allowance is for rounding in the times.
    for (std::size_t move = 1; move < moves.size(); ++move)
        EXPECT_GE(moves[move] - moves[move - 1], 0.1 - 1e-6) << "at " << moves[move] << " s";
}

// The display is a member so that it exists before the test's body opens a window, and lasts as
// long as the fixture.
class WindowPlay : public LevelPlay {
    Testing::VirtualDisplay _display;
};

TEST_F(WindowPlay, RealKeysAndTheMouseSteerAndPause)
{
    Launch({.host = {.display = DisplayMode::Window, .size = {320, 200}}, .level = 1}, 30);
    Do("draw off\nuntil state EnableTimer\nframes 45");
    // The input comes from another process, so each poll sleeps 5 milliseconds of real time to let
    // it arrive. A failed `ASSERT_EQ` leaves this lambda, not the whole test.
    const auto send = [&](const std::string& action, const std::function<bool()>& hasActed) {
        ASSERT_EQ(std::system(("xdotool " + action).c_str()), 0);
        const auto poll = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return hasActed();
        };
        driver->RunUntil(poll, action);
    };
    send("mousemove 160 100 keydown w", [] { return Velocity().z > 1; });
    // The key is let go before the button is pressed, as the two would steer against each other.
    send("keyup w mousemove 272 163 mousedown 1", [] { return Velocity().z < -0.5f; });  // On the backward button.
    send("mouseup 1 key Escape", [] { return Running().isPaused; });
}

}  // namespace
}  // namespace Corvane::Tumbra2
