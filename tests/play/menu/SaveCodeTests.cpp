/*
 * Plays the save code window through the running game: a code copied on one device brings the
 * progress to another whose data folder is empty, and a refused code leaves the progress as it
 * was. The tests tap through the menu as a player does, then compare the window's texts with the
 * records that UserDataManager holds in memory and on disk. PasteAndApply needs the SetCode page
 * to be open, and CodeWithFirst needs the manager that LogIn brings up, since it asks it for the
 * number of levels.
 */
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/bytes/Gzip.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataConversion.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/LevelManager.h"
#include "play/menu/Menu.h"
#include "support/FailingFiles.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace Corvane::Tumbra2 {
namespace {

class SaveCode : public Menu {
protected:
    static UserDataManager& Progress() { return *UserDataManager::Instance(); }

    /// Whether the open window reports success.
    bool PasteAndApply(const std::string& code)
    {
        Host::Current().SetClipboard(code);
        Tap({"Paste", "Apply"});
        // One of the two texts must show, not both and not neither. Without this check, a window
        // that says nothing would pass for one that reports a failure.
        EXPECT_NE(Shows("Success"), Shows("Failed"));
        return Shows("Success");
    }
};

TEST_F(SaveCode, CarriesTheProgressToAnotherDevice)
{
    LogIn();
    Progress().SetScore(1, 1234, 6543, true, false);
    Tap({"Settings", "CodeTab", "GetCode", "Copy"});
    const std::string code = Host::Current().Clipboard();
    // The game ends before its folder is removed, so that it can't write the old progress back.
    // From here on the code is all that is left of the first device.
    driver.reset();
    std::filesystem::remove_all(data.Path());

    LogIn();
    Tap({"Play", "Back", "Settings", "CodeTab", "SetCode"});
    EXPECT_TRUE(PasteAndApply(code));
    Tap({"Close", "Back", "Play"});
    Do("until visible Level2");
    EXPECT_EQ(TextOf("HighScore"), "HS 1234");
    // Times are in hundredths of a second: 6543 is 65.43 s, shown as 01:05.43.
    EXPECT_EQ(TextOf("SpeedRecord"), "SR 01:05.43");
    // The code has no field for unlocked levels; the record of level 1 is enough to open level 2.
    EXPECT_FALSE(FindShownWidget("Level2")->object->FindChild("Cover/Locked")->IsActive());

    // After a restart the records come from disk, so the code applied above must have been saved.
    // Equal text also needs the encoding to give the same result for the same records.
    Restart();
    EXPECT_EQ(Progress().GetSaveDataCode(), code);
}

/// A code for every level of the catalogue, the first holding these four values as they stand, the others no record.
std::string CodeWithFirst(int highScore, int highSpeed, std::uint8_t allScores, std::uint8_t noDeath)
{
    // The number comes from the catalogue, so that a code isn't refused for its count before its
    // values are looked at. The layout is that count, then two 32-bit numbers and two flag bytes
    // for each level.
    const auto levels = static_cast<int>(UserDataManager::Instance()->levelDatas.size());
    std::string bytes;
    AppendNumber<std::int32_t>(bytes, levels);
    for (int level = 0; level < levels; ++level) {
        AppendNumber<std::int32_t>(bytes, level == 0 ? highScore : -1);
        AppendNumber<std::int32_t>(bytes, level == 0 ? highSpeed : -1);
        AppendNumber<std::uint8_t>(bytes, level == 0 ? allScores : 0);
        AppendNumber<std::uint8_t>(bytes, level == 0 ? noDeath : 0);
    }
    return Base64::Encode(Gzip::Compress(bytes));
}

TEST_F(SaveCode, ChangesNothingWhenItIsBadAndTellsWhyItCannotBeSaved)
{
    LogIn();
    // Taken before any score is set, so it is a valid code of a player without records. It serves
    // as the source of the damaged codes and, at the end, as a good code that erases a record.
    const std::string blank = Progress().GetSaveDataCode();
    UserDataConversion tooShort = UserDataConversion::FromShortString(blank).value();
    // One level fewer than the catalogue has, but otherwise well formed, so that the count is the
    // one thing wrong with it.
    tooShort.levelDatas.pop_back();
    Progress().SetScore(1, 1234, 6543, true, false);
    Progress().userData.createdTime.year = 2024;
    const UserDataMobile before = Progress().userData;

    Tap({"Settings", "CodeTab", "SetCode"});
    // No play gives these: a score below 0 that is not the mark of no record, a day or more on the clock, a clear in
    // no time, a score without a time or a time without a score, a flag that is neither 0 nor 1.
    for (const std::string& code :
         {std::string(), blank.substr(0, blank.size() / 2), std::string(1 << 20, 'A'), std::string("<b>不是</b>\xff"),
          tooShort.ToShortString(), CodeWithFirst(-2, 6543, 0, 0), CodeWithFirst(100, 24 * 3600 * 100, 0, 0),
          CodeWithFirst(1000, 0, 0, 0), CodeWithFirst(5000, -1, 0, 0), CodeWithFirst(-1, 4523, 0, 0),
          CodeWithFirst(1000, 4523, 2, 0), CodeWithFirst(1000, 4523, 0, 255)}) {
        // The page stays open from one code to the next, so each paste has to replace the text of
        // the one before.
        EXPECT_FALSE(PasteAndApply(code)) << code.substr(0, 40);
        EXPECT_EQ(TextOf("Failed"), "That did not work. Your progress is unchanged.");
        EXPECT_TRUE(RecordsEqual(Progress().userData, before));
    }
    // Of the twelve refused codes, the one with a level missing is the one that is logged. The
    // exchange also empties the log for what follows.
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"关卡数量错误"});
    // The limits that are still accepted: 8639999 is one hundredth short of a day, and 1 is the
    // shortest time. A score of 0 counts as a record when it has a time, and both flags may be 1.
    for (const auto& [score, time] : {std::pair(0, 24 * 3600 * 100 - 1), std::pair(0, 1)})
        EXPECT_TRUE(UserDataConversion::FromShortString(CodeWithFirst(score, time, 1, 1))) << time;

    // A code that cannot be saved is in play, and is told as a failed save is.
    Testing::FailingFiles::Install(Host::Current().storage, 0).staysBroken = true;
    EXPECT_FALSE(PasteAndApply(blank));
    EXPECT_EQ(TextOf("Failed"), "Your progress could not be saved: the disk is full. Free some space, and the game "
                                "will save it at the next chance.");
    // The score of 1234 is gone from memory although the save failed, so "Failed" here doesn't
    // mean that the old progress was kept.
    EXPECT_EQ(Progress().Level(1).GetBestScore(true), LevelScoreData::NoRecord);
    // With working files again, a trip to the background and back is the next chance to save. The
    // load below reads the file itself, not the manager's copy.
    Host::Current().storage.SetFiles(std::make_unique<FileOperations>());
    log.errors.clear();
    Do("background\nforeground");
    EXPECT_EQ(CorvSaveSystem::Load<UserDataMobile>("UserData/userdata.data").value().GetBestRecord(true, 1),
              LevelScoreData::NoRecord);
}

TEST_F(SaveCode, ARealClearAfterARefusedCodeOfNoTimeIsTheSpeedRecord)
{
    LogIn();
    Tap({"Settings", "CodeTab", "SetCode"});
    // Had the time of 0 been taken over, no real clear could be faster, and the level would be
    // left without a new speed record.
    EXPECT_FALSE(PasteAndApply(CodeWithFirst(1000, 0, 0, 0)));
    Tap({"Close", "Back", "Play", "Level1"});
    Do("until state EnableTimer\npilot\nuntil visible NextLevel");
    const int time = LevelManager::Instance()->levelTimeCs;
    EXPECT_GT(time, 0);
    EXPECT_EQ(Progress().userData.GetBestRecord(false, 1), time);
    EXPECT_TRUE(Shows("NewRecord"));
}

TEST_F(SaveCode, PutsNothingIntoTheRecordOfALevelThroughAnEntryWithItsGuid)
{
    // A level 11 made from a copy of level 10's entry, its guid left as it was.
    const std::string tenth =
        (std::ostringstream() << std::ifstream(Testing::SourceFolder() / "content/Levels/Level10.json").rdbuf()).str();
    content.Write("Levels/Level11.json", std::regex_replace(tenth, std::regex(R"("level": 10)"), R"("level": 11)"));
    std::string list;
    for (int level = 1; level <= 11; ++level)
        list += fmt::format(R"({}"Levels/Level{:02}")", level == 1 ? "" : ", ", level);
    content.Write("Templates/Managers/UserData.json",
                  fmt::format(R"({{ "behaviours": {{ "UserDataManager": {{ "levelDatas": [{}] }} }} }})", list));
    LogIn();
    EXPECT_EQ(std::exchange(log.errors, {}),
              std::vector<std::string>{"Level 11 cannot be loaded: Levels/Level11.json: field 'guid': "
                                       "Levels/Level10.json has the same guid, and each level needs one of its own"});

    UserDataConversion code = UserDataConversion::FromShortString(Progress().GetSaveDataCode()).value();
    // The level that failed to load keeps its place in the list, so index 10 below is level 11.
    ASSERT_EQ(code.levelDatas.size(), 11u);
    code.levelDatas[10] = {2000, 100, true, true};
    Tap({"Settings", "CodeTab", "SetCode"});
    EXPECT_TRUE(PasteAndApply(code.ToShortString()));
    // The code is accepted, but the entry for level 11 goes nowhere. Filed by the shared guid, its
    // 2000 points would turn up as the record of level 10.
    EXPECT_EQ(Progress().Level(10).GetBestScore(true), LevelScoreData::NoRecord);
    EXPECT_EQ(Progress().Level(11).GetBestScore(true), LevelScoreData::NoRecord);
}

}  // namespace
}  // namespace Corvane::Tumbra2
