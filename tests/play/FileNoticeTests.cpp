/*
 * Plays the game through its driver and reads back the notices about save and settings files as
 * the player would see them. The tests either hand a notice to `FileNotices::Post` or put a bad
 * file in the data folder, so that the game raises the notice by itself. Posting does not show a
 * notice at once, so the tests wait for the widget before they read its text or area. The helpers
 * supply sample notices, find the shown one and compare its place with the screen and the buttons
 * around it. Further tests follow a notice through a pause, a change of scene and a save that
 * succeeds late.
 */
#include "LevelPlay.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataManager.h"
#include "play/menu/Menu.h"
#include "ui/notices/FileNoticeUI.h"

#include <gmock/gmock.h>

#include <set>

namespace Corvane::Tumbra2 {
namespace {

using Kind = FileNotice::Kind;

// The notices carry these strings as given, so a test can search the shown text for them word for
// word. The tests write no files of these names.
constexpr std::string_view Date = "2026-12-29 22:56";
constexpr std::string_view SaveKept = "userdata.data.damaged-20261229-230105";
constexpr std::string_view BackupKept = "userdata.backup.damaged-20261229-230105";

/// Each kind of notice, with each reason.
std::vector<FileNotice> EveryNotice()
{
    // The length of this list is also the number of different texts that each language has to
    // show. The loops give 8, 3 and 4 entries and the single ones 9, so 24 in all. A new entry
    // must read differently from the others, or the count of distinct texts falls short.
    std::vector<FileNotice> notices;
    for (const Kind kind : {Kind::ProgressNotSaved, Kind::SettingsNotSaved})
        for (const WriteProblem problem :
             {WriteProblem::DiskFull, WriteProblem::ReadOnly, WriteProblem::NotAFolder, WriteProblem::Failed})
            notices.push_back({.kind = kind, .problem = problem});
    notices.push_back({.kind = Kind::SettingsReset, .keptNames = {"settings.json.bad"}});
    for (const ReadProblem reading : {ReadProblem::NotAllowed, ReadProblem::NotAFile, ReadProblem::Failed})
        notices.push_back({.kind = Kind::SettingsUnreadable, .keptNames = {"settings.json"}, .reading = reading});
    notices.push_back(
        {.kind = Kind::ProgressFromBackup, .backupDate = std::string(Date), .keptNames = {std::string(SaveKept)}});
    notices.push_back(
        {.kind = Kind::ProgressStartedAfresh, .keptNames = {std::string(SaveKept), std::string(BackupKept)}});
    // One kept file instead of two, so that the sentence is tried with both lengths of the list.
    notices.push_back({.kind = Kind::ProgressStartedAfresh, .keptNames = {std::string(SaveKept)}});
    // The two forms of a missing save: the first carries the date of a backup and no file name,
    // the second a file name and no date. The test asks the text for just what the notice carries.
    notices.push_back({.kind = Kind::ProgressMissing, .backupDate = std::string(Date)});
    notices.push_back({.kind = Kind::ProgressMissing, .keptNames = {std::string(BackupKept)}});
    // The three entries of this kind differ in file and reason, and the first alone has a backup
    // date.
    notices.push_back({.kind = Kind::ProgressUnreadable,
                       .backupDate = std::string(Date),
                       .keptNames = {"userdata.data"},
                       .reading = ReadProblem::NotAllowed});
    notices.push_back(
        {.kind = Kind::ProgressUnreadable, .keptNames = {"userdata.data.check"}, .reading = ReadProblem::NotAFile});
    notices.push_back(
        {.kind = Kind::ProgressUnreadable, .keptNames = {"userdata.backup"}, .reading = ReadProblem::Failed});
    for (const WriteProblem problem :
         {WriteProblem::DiskFull, WriteProblem::ReadOnly, WriteProblem::NotAFolder, WriteProblem::Failed})
        notices.push_back({.kind = Kind::BackupNotSaved, .problem = problem});
    return notices;
}

// Empty while no notice shows, which is what the waits for one to go test for. Call it again after
// a change of language or window size, since the earlier result holds the earlier text and area.
std::optional<SurveyedWidget> Notice()
{
    return FindShownWidget("FileNotice");
}

bool Overlap(const Area& a, const Area& b)
{
    return !a.Overlap(b).IsEmpty();
}

/// The notice shows whole on the screen, and none of `buttons` lies under it.
void ExpectClearOf(std::initializer_list<std::string_view> buttons)
{
    const Area notice = Require(Notice()).area;
    const Area screen = Canvas::Screen();
    // Clipping the notice to the screen must leave it as it was. One that reached from 1200 to
    // 1300 across a screen 1280 wide would be cut at 1280 and no longer be equal.
    EXPECT_EQ(screen.Overlap(notice), notice);
    // Every button named has to be on show at the moment of the call, so the list must suit the
    // page that the test has reached.
    for (const std::string_view button : buttons)
        EXPECT_FALSE(Overlap(notice, Require(FindShownWidget(button)).area)) << button;
}

using FileNoticePlay = LevelPlay;

// Takes each sample through a wide and a tall window and through each language in one run of the
// game. The texts are gathered by language for the comparisons after the loops.
TEST_F(FileNoticePlay, EachSaysWhatBecameOfTheFilesInEveryLanguageClearOfTheLevelsButtons)
{
    Enter(1);
    std::map<std::string, std::set<std::string>> texts;
    for (const ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{720, 1280}}) {
        Host::Current().Resize(size);
        for (const FileNotice& notice : EveryNotice()) {
            FileNotices::Post(notice);
            Do("until visible FileNotice");
            for (const Locale& locale : Localization::Locales()) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", locale.code, size.width, size.height));
                Localization::Select(locale);
                // Frames have to pass before the text and area are read, so that the newly
                // selected language has reached the screen.
                Steps(2);
                const std::string text = Require(Notice()).text;
                // A brace in the shown text would be a placeholder that nothing filled in.
                EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
                EXPECT_EQ(text.find("Files/"), std::string::npos) << text;
                for (const std::string& name : notice.keptNames)
                    EXPECT_NE(text.find(name), std::string::npos) << text;
                if (!notice.backupDate.empty())
                    EXPECT_NE(text.find(Date), std::string::npos) << text;
                texts[locale.code].insert(text);
                ExpectClearOf({"Up", "Down", "Left", "Right", "Clockwise", "AntiClockwise", "Overlook", "Pause"});
            }
            Do("tap FileNotice");
            // The old notice must be gone before the next is posted, or the next wait for
            // `FileNotice` would be met by the old one.
            driver->RunUntil([] { return !Notice(); }, "the notice to go");
        }
    }
    // Each notice says something of its own, and each language says it in its own words.
    for (const auto& [locale, said] : texts) {
        // Both window sizes put the same texts in the set, which keeps one of each. A smaller
        // number means that two notices read alike, a larger one that a text changed with the
        // window.
        EXPECT_EQ(said.size(), EveryNotice().size()) << locale;
        if (locale != "en")
            for (const std::string& text : said)
                EXPECT_FALSE(texts["en"].contains(text)) << locale << ": " << text;
    }
    // These look for a whole text in the set, not a part of one, so any change to the English
    // wording has to be made here too.
    EXPECT_TRUE(texts["en"].contains("Your progress could not be saved: the disk is full. Free some space, and the "
                                     "game will save it at the next chance."));
    EXPECT_TRUE(texts["en"].contains(fmt::format(
        "Your progress file was damaged; the game went on from its backup of {}. The damaged file is kept as {}.", Date,
        SaveKept)));
    EXPECT_TRUE(texts["en"].contains(
        fmt::format("Your progress file was missing; the game went on from its backup of {}.", Date)));
}

using FileNoticeStart = Play;

TEST_F(FileNoticeStart, OnePostedDuringTheLogoWaitsForTheMenu)
{
    Launch();
    FileNotices::Post(
        {.kind = Kind::ProgressFromBackup, .backupDate = std::string(Date), .keptNames = {std::string(SaveKept)}});
    Do("frames 60");
    // Asserted first, because the absence of a notice proves nothing unless the logo is still up.
    ASSERT_TRUE(Scenes::IsLoaded("0_Logo"));
    EXPECT_FALSE(Notice());
    Do("until visible FileNotice");
    EXPECT_FALSE(Scenes::IsLoaded("0_Logo"));
    EXPECT_TRUE(Scenes::IsLoaded("0_MainMenu"));
}

TEST_F(FileNoticeStart, OnePostedBeforeALevelStartedDirectlyShowsOverTheLevel)
{
    // Written before the launch, so that the game itself finds the damage and raises the notice;
    // nothing is posted here.
    data.Write("UserData/userdata.data", "not a save");
    Launch({.level = 2});
    Do("until state EnableTimer");
    EXPECT_THAT(Require(Notice()).text, testing::HasSubstr("Your progress file was damaged"));
    // The exchange takes the expected errors out and leaves the log empty. `ElementsAre` with one
    // matcher allows exactly one error.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("UserData/userdata.data")));
}

TEST_F(Menu, AFileNoticeLeavesThePlayButtonAndTheLevelCardsFree)
{
    LogIn();
    for (const ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Host::Current().Resize(size);
        FileNotices::Post(
            {.kind = Kind::ProgressStartedAfresh, .keptNames = {std::string(SaveKept), std::string(BackupKept)}});
        // The further frames keep the areas from being measured in the very frame in which the
        // widgets first count as visible.
        Do("until visible Play\nuntil visible FileNotice\nframes 30");
        ExpectClearOf({"Play", "Settings", "Leaderboards", "User"});
        Tap({"Play"});
        Do("until visible Level1\nframes 60");
        // The same notice is still up after the tap on Play, so it has to leave room on both
        // pages.
        ExpectClearOf({"Level1", "Level2", "Back"});
        Do("tap FileNotice");
        driver->RunUntil([] { return !Notice(); }, "the notice to go");
        // Returns to the page with Play, where the next window size begins its wait.
        Tap({"Back"});
    }
}

TEST_F(FileNoticePlay, OneStaysLongEnoughToReadAndThenMakesWayForTheNext)
{
    Enter(1);
    const FileNoticeUI& shower = *FileNoticeUI::Instance();
    // Both are posted before either shows, so the second has to wait its turn.
    FileNotices::Post({.kind = Kind::SettingsNotSaved, .problem = WriteProblem::ReadOnly});
    FileNotices::Post({.kind = Kind::ProgressNotSaved, .problem = WriteProblem::DiskFull});
    Do("until visible FileNotice");
    const FileNotice first{.kind = Kind::SettingsNotSaved, .problem = WriteProblem::ReadOnly};
    EXPECT_EQ(shower.Shown(), first);

    // A pause stops the game's clock, not the reader's.
    Do("tap Pause\nuntil visible Resume");
    // `Enter` launches at 100 frames a second, so this stops one second short of the least time:
    // if that were 8, it would run 700 frames. The spare second covers the frames that went by
    // while the pause menu opened.
    Steps(100 * static_cast<int>(shower.secondsAtLeast) - 100);
    EXPECT_EQ(shower.Shown(), first);
    // `Shown()` is tested before it is read, as it can be empty between two notices.
    driver->RunUntil([&] { return shower.Shown() && shower.Shown()->kind == Kind::ProgressNotSaved; },
                     "the second notice", shower.secondsAtLeast + 30);
    Do("until visible FileNotice");
    EXPECT_NE(Require(Notice()).text.find("disk is full"), std::string::npos);
}

TEST_F(FileNoticePlay, TheBallRollsOnBeneathOneAndItOutlastsTheLevel)
{
    Enter(1);
    FileNotices::Post({.kind = Kind::ProgressNotSaved, .problem = WriteProblem::Failed});
    Do("until visible FileNotice\nframes 100\npress Up\nframes 100");
    EXPECT_GT(Velocity().z, 1);
    Do("release Up\ntap Pause\nuntil visible Quit\ntap Quit\nuntil scene 0_MainMenu");
    // The notice was not tapped, so it has to be the one posted in the level, carried over into
    // the menu.
    EXPECT_TRUE(Notice());
}

TEST_F(FileNoticePlay, AClearedLevelThatCannotBeSavedIsToldAndSavedWhenTheFolderIsBack)
{
    // A file where the data folder should be stops every write, also for a root who may write anywhere.
    data.Write("UserData", "in the way");
    Enter(1);
    Do("pilot\nuntil visible NextLevel\nuntil visible FileNotice");
    EXPECT_NE(Require(Notice()).text.find("a file stands where the game's save folder should be"), std::string::npos);
    ExpectClearOf({"Quit", "Restart", "NextLevel"});
    // The score is kept in memory although it could not be written.
    EXPECT_GT(UserDataManager::Instance()->userData.GetLevelScoreData(1)->highScore, 0);

    std::filesystem::remove(data.Path() / "UserData");
    // Quit can be on show before it takes a tap, so waiting for it to be visible would not be
    // enough.
    driver->RunUntil([] { return FindShownWidget("Quit")->isInteractive; }, "the end of the result's reveal");
    Do("tap Quit\nuntil scene 0_MainMenu");
    // Read from the disk and not from the manager, whose copy had the score all along. The test
    // asks for no save itself: reaching the menu has to be enough.
    const std::optional<UserDataMobile> kept = CorvSaveSystem::Load<UserDataMobile>("UserData/userdata.data");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetLevelScoreData(1)->highScore,
              UserDataManager::Instance()->userData.GetLevelScoreData(1)->highScore);
    // How many writes fail is left open, so each error is checked for its subject and the number
    // is not.
    for (const std::string& error : std::exchange(log.errors, {}))
        EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("UserData"), testing::HasSubstr("default settings")))
            << error;
}

}  // namespace
}  // namespace Corvane::Tumbra2
