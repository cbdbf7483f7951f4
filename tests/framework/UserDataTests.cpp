/*
 * Checks how the player's progress is stored: the byte layout of the save, its backup and check
 * files, the list of levels and the transfer codes. The fixture launches a game at once, and most
 * tests then play a score, harm the files or make file steps fail, launch again on the same
 * folder, and compare the records and the notices posted. The recurring rule is that a save first
 * turns the earlier one into the backup, so two saves are needed before both files hold known
 * records. Damaged files must be kept under other names, and a failed save must stay in memory
 * until a later chance to write it.
 */
#include "framework/Device.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/files/FileNotices.h"
#include "framework/levels/LeaderBoardPermit.h"
#include "framework/userdata/UserDataConversion.h"
#include "framework/userdata/UserDataManager.h"
#include "support/FailingFiles.h"
#include "support/Hex.h"

#include <sys/stat.h>

#include <random>
#include <set>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using namespace testing;

constexpr std::string_view SaveFile = "UserData/userdata.data";
// Holds the save before the last. After scores of 100 and then 200 the save has 200 and this file
// has 100, which is how many tests tell which of the two was read.
constexpr std::string_view BackupFile = "UserData/userdata.backup";

class Progress : public Device {
protected:
    Progress() { Launch(); }

    // The storage folder is left alone, so another call acts as a restart on the same files. The
    // game that was running quits on the way and may write what it still had pending.
    void Launch() { Device::Launch(R"({"template": "Templates/Managers/UserData"})"); }
    // Looks the manager up afresh each time, because a launch replaces it; do not hold the
    // reference across one.
    static UserDataManager& Manager() { return *UserDataManager::Instance(); }
    // Every call saves, even if the score is no record, so calling it twice also turns the backup
    // over.
    static void Score(int score) { Manager().SetScore(1, score, 6000, false, false); }

    // Mends the files first, so that the old game can write while it quits and the new one can
    // read. Gives -1 when the level has no record.
    int ScoreAtNextLaunch()
    {
        MendFiles();
        Launch();
        return Manager().Level(1).GetBestScore(true);
    }

    /// The game is killed: nothing more of it reaches the disk, and what it would have posted in leaving is never
    /// seen. What it posted before stays for `Notices`.
    void CrashAndLaunch()
    {
        const std::vector<FileNotice> posted = Notices();
        // Must come before the reset, since a game that is destroyed normally would save on its
        // way out. With crashesAt at 0, no further step takes effect.
        FailingFiles::Install(host->storage, -1).crashesAt = 0;
        game.reset();
        Notices();
        for (const FileNotice& notice : posted)
            FileNotices::Post(notice);
        MendFiles();
        Launch();
    }

    /// What the game has posted for the player since the last call.
    static std::vector<FileNotice> Notices()
    {
        std::vector<FileNotice> notices;
        while (std::optional<FileNotice> notice = FileNotices::Take())
            notices.push_back(std::move(*notice));
        return notices;
    }

    /// The names in the user-data folder, but the save, its backup and their checks.
    std::vector<std::string> KeptNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(host.data.Path() / "UserData")) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("userdata.data.check") && !name.starts_with("userdata.backup.check") &&
                name != "userdata.data" && name != "userdata.backup")
                names.push_back(name);
        }
        // A directory is listed in no set order, and callers compare the names as a list.
        std::ranges::sort(names);
        return names;
    }

    /// Runs a shell command in the storage folder.
    void Shell(std::string_view command)
    {
        ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", host.data.Path().string(), command).c_str()), 0);
    }
};

// Writes a string as the save does: a byte that is 1 for two-byte characters, the length in
// characters as four bytes, low byte first, then the text. A wide "b" is 01 01 00 00 00 62 00.
// Each high byte is simply zero, so wide text must be plain ASCII.
std::string Text(std::string_view text, bool isWide = true)
{
    // Only the lowest byte of the length is filled in, so the text must be shorter than 256
    // characters.
    std::string bytes{static_cast<char>(isWide), static_cast<char>(text.size()), 0, 0, 0};
    for (const char character : text)
        bytes += std::string(1, character) + std::string(isWide, '\0');
    return bytes;
}

std::string Narrow(std::string_view text)
{
    return Text(text, false);
}

// Builds a named entry from its code, its name in wide characters and its payload, the last
// written in hex. The year 2024 is thus code 17, "year" and E8070000, low byte first.
std::string Entry(const char* code, std::string_view name, const char* payload = "")
{
    return Hex(code) + Text(name) + Hex(payload);
}

TEST(SaveFileLayout, MatchesTheBytesWrittenOutByHand)
{
    UserDataMobile record;
    record.createdTime.year = 2024;
    // The map keeps the order of insertion, so "b" is written before "a". The second level has
    // default scores of -1, which appear as FFFFFFFF; 1850 and 4523 appear as 3A070000 and
    // AB110000. Both elements have the same type, whose name is written out for the first and
    // referred to by number for the second.
    record.LevelScoreDatas = {{"b", {true, false, true, 1850, 4523}}, {"a", {}}};
    // clang-format off
    const std::string bytes =
        Hex("02 2F 00000000") + Text("UserDataMobile") + Hex("00000000") +
          Entry("03", "createdTime", "2F 01000000") + Text("DateTime") +
            Entry("17", "year", "E8070000") + Entry("17", "month", "00000000") + Entry("17", "day", "00000000") +
            Entry("17", "hour", "00000000") + Entry("17", "minute", "00000000") + Entry("17", "second", "00000000") +
            Entry("17", "millisecond", "00000000") +
          Hex("05") +
          Entry("01", "LevelScoreDatas", "2F 02000000") + Text("MapOfstringToLevelScoreData") + Hex("01000000") +
            Entry("01", "comparer", "2F 03000000") + Text("ComparerOfstring") + Hex("02000000 05") +
            Hex("06 0200000000000000") +
              Hex("04 2E") + Entry("27", "$k") + Text("b") +
                Entry("01", "$v", "2F 04000000") + Text("LevelScoreData") + Hex("03000000") +
                  Entry("2B", "isCleared", "01") + Entry("2B", "collectAllScores", "00") +
                  Entry("2B", "clearWithoutDeath", "01") +
                  Entry("17", "highScore", "3A070000") + Entry("17", "highSpeed", "AB110000") +
              Hex("05 05") +
              Hex("04 2E") + Entry("27", "$k") + Text("a") +
                Entry("01", "$v", "30 04000000 04000000") +
                  Entry("2B", "isCleared", "00") + Entry("2B", "collectAllScores", "00") +
                  Entry("2B", "clearWithoutDeath", "00") +
                  Entry("17", "highScore", "FFFFFFFF") + Entry("17", "highSpeed", "FFFFFFFF") +
              Hex("05 05") +
          Hex("07 05") +
          Entry("17", "version", "00000000") +
        Hex("05");
    // clang-format on
    EXPECT_EQ(CorvSaveSystem::SaveAsBytes(record), bytes);
    EXPECT_TRUE(RecordsEqual(CorvSaveSystem::LoadByBytes<UserDataMobile>(bytes), record));
}

TEST(SaveFileLayout, TakesNarrowStringsUnknownEntriesAndNoComparer)
{
    // One element of the map, with its value already encoded. The key uses one byte a character,
    // so \xe9 stands for é and must come out as UTF-8.
    const auto pair = [](std::string_view key, const std::string& value) {
        return Hex("04 2E 27") + Narrow("$k") + Narrow(key) + value + Hex("05");
    };
    const std::string none = Entry("2D", "$v");
    const std::string scored = Entry("01", "$v", "2E 02000000") + Entry("17", "highScore", "07000000 05");
    const LogCapture log;
    // The unknown entry "later" holds another entry, and both must be skipped as one, with a
    // single log line. The map has no comparer and repeats the key é, where the later value
    // replaces the null. The key "same" refers back to the object stored under é, by its number
    // 02000000.
    const auto record = CorvSaveSystem::LoadByBytes<UserDataMobile>(
        Hex("02 2F 00000000") + Narrow("UserDataMobile") + Hex("00000000 18 09000000") +
        Entry("03", "later", "2E 08 02000000 02000000 01020304 22 0000000000000000") + Entry("32", "x") + Narrow("y") +
        Hex("05") + Entry("01", "LevelScoreDatas", "2E 01000000 06 0400000000000000") + pair("\xe9", none) +
        pair("\xe9", scored) + pair("same", Entry("09", "$v", "02000000")) + pair("none", none) + Hex("07 05 05"));

    // A member missing from a stored object reads as 0, not as the -1 of a fresh record. The key
    // "none" is given a null value and does get a fresh record.
    const LevelScoreData onlyScore{.highScore = 7, .highSpeed = 0};
    const UserDataMobile expected{.LevelScoreDatas = {{"é", onlyScore}, {"same", onlyScore}, {"none", {}}}};
    EXPECT_TRUE(RecordsEqual(record, expected));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("'later'")));
}

TEST(SaveFileLayout, LosesOnlyTheMembersWhoseEntriesDoNotFit)
{
    // As a game that stored a member in another form would have written it.
    const std::string scores = Entry("01", "$v", "2E 02000000") + Entry("2B", "highScore", "01") +
                               Entry("17", "highSpeed", "05000000") + Entry("2B", "isCleared", "01") + Hex("05");
    const LogCapture log;
    const auto record = CorvSaveSystem::LoadByBytes<UserDataMobile>(
        Hex("02 2F 00000000") + Narrow("UserDataMobile") + Hex("00000000") + Entry("27", "version") + Narrow("7") +
        Entry("01", "LevelScoreDatas", "2E 01000000 06 0100000000000000 04 2E 27") + Narrow("$k") + Narrow("a") +
        scores + Hex("05 07 05") + Entry("17", "createdTime", "01000000") + Hex("05"));

    // The unusable highScore leaves 0, while highSpeed and isCleared after it are still read.
    // Reading goes on past each misfit, so the errors come in the order of the entries.
    const UserDataMobile expected{.LevelScoreDatas = {{"a", {.isCleared = true, .highScore = 0, .highSpeed = 5}}}};
    EXPECT_TRUE(RecordsEqual(record, expected));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'version'"), HasSubstr("'highScore'"), HasSubstr("'createdTime'")));
}

TEST_F(Progress, KeepsTheBestOfEachRun)
{
    // Gives the same value for both flags and returns the four result fields as a tuple that can
    // be matched in one go.
    const auto run = [](int score, int time, bool flags) {
        const SetScoreResult result = Manager().SetScore(2, score, time, flags, flags);
        return std::tuple(result.isHighScore, result.newHighScoreDelta, result.isHighSpeed, result.newHighSpeedDelta);
    };
    EXPECT_FALSE(File(SaveFile));
    // A first result counts as a record, but its gain is 0 and is not measured from the -1 that
    // stands for no record.
    EXPECT_THAT(run(1500, 6000, true), FieldsAre(true, 0, true, 0));
    EXPECT_FALSE(File(BackupFile));
    const auto firstSave = File(SaveFile);
    // The score gains 1600 - 1500 = 100, and the time, where lower is better, gains 6000 - 5800 =
    // 200.
    EXPECT_THAT(run(1600, 5800, false), FieldsAre(true, 100, true, 200));
    EXPECT_EQ(File(BackupFile), firstSave);
    EXPECT_THAT(run(1600, 5800, false), FieldsAre(false, 0, false, 0));
    // No level in the list has this guid. Its record must still go through the next save and
    // launch, so that a level taken out of the game does not lose its result.
    Manager().userData.LevelScoreDatas["retired"].highScore = 9;
    // Score and time are judged apart: 0 is no high score, yet 5800 - 5000 = 800 is gained on the
    // time.
    EXPECT_THAT(run(0, 5000, false), FieldsAre(false, 0, true, 800));
    EXPECT_THROW(Manager().SetScore(0, 1, 1, false, false), OutOfRangeError);

    Launch();
    // The flags stay true although later runs passed false, and the best score and best time come
    // from different runs.
    EXPECT_THAT(*Manager().Level(2).GetLevelScoreData(), FieldsAre(true, true, true, 1600, 5000));
    EXPECT_EQ(Manager().userData.LevelScoreDatas.At("retired").highScore, 9);
}

TEST_F(Progress, SurvivesAFailureAtEveryStepOfASave)
{
    int failures = 0;
    // Goes through the save with one file step failing, a later one in each round, until a round
    // meets no failure. The outer loops add a save that is already damaged and a fault that
    // persists.
    for (const bool isSaveDamaged : {false, true}) {
        for (const bool staysBroken : {false, true}) {
            for (int step = 0;; ++step) {
                std::filesystem::remove_all(host.data.Path() / "UserData");
                Launch();
                // With a damaged save the backup is the only sound file, so both scores are 200
                // there and 200 is the least that may be found later. Otherwise the backup holds
                // 100.
                Score(isSaveDamaged ? 200 : 100);
                Score(200);
                if (isSaveDamaged)
                    host.data.Write(SaveFile, "damaged");
                Notices();

                FailingFiles& files = FailingFiles::Install(host->storage, step);
                files.staysBroken = staysBroken;
                // Set in memory directly, because SetScore would save by itself and use up the
                // failing step.
                Manager().userData.LevelScoreDatas[Manager().Level(1).guid].highScore = 300;
                const bool claimsSuccess = Manager().TrySaveUserData();
                // Read now, since the crash below installs another set of failing files in place
                // of this one.
                const bool hasFailed = files.HasFailed();
                if (!claimsSuccess) {
                    ++failures;
                    EXPECT_THAT(Notices(), Contains(Field(&FileNotice::kind, FileNotice::Kind::ProgressNotSaved)))
                        << "step " << step;
                    EXPECT_EQ(Manager().Level(1).GetBestScore(true), 300) << "kept in play, step " << step;
                }
                // Killed right after the save, the game leaves only what the disk holds: what it said was saved, or
                // at least what was there before.
                CrashAndLaunch();
                const int onDisk = Manager().Level(1).GetBestScore(true);
                if (claimsSuccess)
                    EXPECT_EQ(onDisk, 300) << "step " << step;
                else
                    EXPECT_THAT(onDisk, AnyOf(200, 300)) << "step " << step;
                // Spoils the save on purpose to see what the backup alone would give back.
                host.data.Write(SaveFile, "damaged");
                EXPECT_GE(ScoreAtNextLaunch(), isSaveDamaged ? 200 : 100) << "the backup, step " << step;
                // No failure means that the save took fewer steps than the round's number, so
                // every step has been tried. Reaching a step above 5 shows that at least six steps
                // really were broken, and not that the faults missed the save.
                if (!hasFailed) {
                    EXPECT_GT(step, 5);
                    break;
                }
            }
        }
    }
    EXPECT_GT(failures, 0) << "some faults make the save say that it failed";
}

TEST_F(Progress, FallsBackOnTheBackupWhereverTheSaveIsCut)
{
    Manager().userData = {};  // One level makes a shorter file.
    Score(100);
    Score(200);
    const std::string whole = *File(SaveFile);
    const std::string check = *File(std::string(SaveFile) + ".check");
    // The last round writes the whole file and must give 200, which shows that the shorter ones
    // fell back on 100 because of the cut.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        host.data.Write(SaveFile, whole.substr(0, length));
        host.data.Write(std::string(SaveFile) + ".check",
                        check);  // As the save's own check, whatever became of it since.
        ASSERT_EQ(ScoreAtNextLaunch(), length < whole.size() ? 100 : 200) << length;
    }

    std::filesystem::remove(host.data.Path() / SaveFile);
    EXPECT_EQ(ScoreAtNextLaunch(), 100) << "a missing save is its backup";
}

TEST_F(Progress, EveryFlippedByteIsNoticedOrChangesNothing)
{
    for (int level = 1; level <= 3; ++level)
        Manager().SetScore(level, 1000 + level, 6000 + level, level != 2, level == 3);
    // Saves once more so that the backup equals the save. Whichever file a launch reads, the
    // records must then be the same, and only the notice tells which one it was.
    Manager().SaveUserData();  // The backup holds the same records.
    const UserDataMobile expected = Manager().userData;
    const std::string whole = *File(SaveFile);
    Notices();

    int fromBackup = 0;
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string flipped = whole;
        // Inverts all eight bits, so the byte always changes.
        flipped[index] = static_cast<char>(flipped[index] ^ 0xFF);
        host.data.Write(SaveFile, flipped);
        Launch();
        ASSERT_TRUE(RecordsEqual(Manager().userData, expected)) << "byte " << index;
        const std::vector<FileNotice> notices = Notices();
        // Adds 1 for each launch that posted something; the sum must reach the file size, one for
        // each byte.
        fromBackup += !notices.empty();
        EXPECT_THAT(notices,
                    AnyOf(IsEmpty(), ElementsAre(Field(&FileNotice::kind, FileNotice::Kind::ProgressFromBackup))))
            << "byte " << index;
        // Clears the copies set aside, or there would be one more for every byte of the file.
        for (const std::string& kept : KeptNames())
            std::filesystem::remove(host.data.Path() / "UserData" / kept);
    }
    EXPECT_EQ(fromBackup, static_cast<int>(whole.size())) << "every flip is noticed";
}

TEST_F(Progress, ADamagedSaveIsKeptAsideByteForByteAndThePlayerTold)
{
    Score(100);
    Score(200);
    // The fixed seed makes the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(300, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    const std::string whole = *File(SaveFile);
    // A file cut in half, one of pure noise, and a sound save followed by so many zeros that it
    // exceeds the largest size read.
    const std::string damages[] = {whole.substr(0, whole.size() / 2), noise,
                                   whole + std::string(FileOperations::LargestFile, '\0')};
    Notices();
    // Follows what the backup must hold. In the first round 100 comes back, then 300 and 400 are
    // saved, which leaves 300 in the backup for the next round; that is 200 more each time.
    int backup = 100;
    for (const std::string& damaged : damages) {
        host.data.Write(SaveFile, damaged);
        EXPECT_EQ(ScoreAtNextLaunch(), backup);
        const std::vector<std::string> kept = KeptNames();
        ASSERT_THAT(kept, ElementsAre(StartsWith("userdata.data.damaged-")));
        EXPECT_THAT(Notices(), ElementsAre(AllOf(Field(&FileNotice::kind, FileNotice::Kind::ProgressFromBackup),
                                                 Field(&FileNotice::keptNames, kept),
                                                 Field(&FileNotice::backupDate, MatchesRegex("20[0-9-]+ [0-9:]+")))));
        // Two saves replace both the save and the backup, so the damaged copy has to lie outside
        // that turnover to survive.
        Score(backup + 200);
        Score(backup + 300);
        EXPECT_EQ(File("UserData/" + kept[0]), damaged) << "after two saves";
        EXPECT_EQ(ScoreAtNextLaunch(), backup + 300);
        // Makes room for the next round, which expects exactly one kept file.
        std::filesystem::remove(host.data.Path() / "UserData" / kept[0]);
        backup += 200;
    }

    // Both damaged: both kept, and the game starts afresh. A second damage finds a name of its own.
    host.data.Write("UserData/userdata.data.damaged-earlier", "an earlier damage");
    host.data.Write(SaveFile, noise);
    // Without its first byte the backup is unreadable as well, so there is nothing to fall back on
    // and level 1 reports -1.
    host.data.Write(BackupFile, whole.substr(1));
    EXPECT_EQ(ScoreAtNextLaunch(), -1);
    const std::vector<FileNotice> notices = Notices();
    ASSERT_THAT(notices, ElementsAre(Field(&FileNotice::kind, FileNotice::Kind::ProgressStartedAfresh)));
    ASSERT_THAT(notices[0].keptNames, SizeIs(2));
    EXPECT_EQ(File("UserData/" + notices[0].keptNames[0]), noise);
    EXPECT_EQ(File("UserData/" + notices[0].keptNames[1]), whole.substr(1));
    EXPECT_EQ(File("UserData/userdata.data.damaged-earlier"), "an earlier damage");
}

TEST_F(Progress, TheBackupIsDatedWhenItsRecordsWereSaved)
{
    Score(100);
    // Far enough back that the date cannot be mistaken for the time at which the backup file was
    // made.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(400);
    std::filesystem::last_write_time(host.data.Path() / SaveFile, longAgo);
    Score(200);  // The backup is now the save of 400 days ago.
    host.data.Write(SaveFile, "damaged");
    Notices();

    // Turns the file time into the text expected in the notice: from the file clock to the system
    // clock, down to whole seconds, then to local time shown to the minute.
    const std::time_t time = std::chrono::system_clock::to_time_t(
        std::chrono::file_clock::to_sys(std::chrono::floor<std::chrono::seconds>(longAgo)));
    std::tm local{};
    localtime_r(&time, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    EXPECT_EQ(ScoreAtNextLaunch(), 100);
    EXPECT_THAT(Notices(), ElementsAre(Field(&FileNotice::backupDate, std::string(date))));
}

TEST_F(Progress, TheProgressTakenFromTheBackupOutlivesAGameLeftBeforeItsNextSave)
{
    Score(100);
    Score(200);
    host.data.Write(SaveFile, "damaged");
    // This launch must also write the restored records as a new save. The next one then reads 100
    // with no damage to report, even though nothing was played in between.
    EXPECT_EQ(ScoreAtNextLaunch(), 100);
    EXPECT_EQ(ScoreAtNextLaunch(), 100) << "left before a level was played";
    host.data.Write(SaveFile, "damaged again");
    EXPECT_EQ(ScoreAtNextLaunch(), 100) << "the backup is still the sound one";
    // The two damages were set aside under different names, so the second did not replace the
    // first.
    EXPECT_THAT(KeptNames(), SizeIs(2));
    EXPECT_THAT(Notices(), Each(Field(&FileNotice::kind, FileNotice::Kind::ProgressFromBackup)));
}

TEST_F(Progress, ADamagedCheckAloneLosesNothingAndAnOldSaveLoadsAsBefore)
{
    Score(100);
    Score(200);
    // The save itself is sound and just its check file is spoilt. That must not count as damage:
    // no fallback to 100, no notice and nothing set aside.
    host.data.Write("UserData/userdata.data.check", "12 00000000\ncheck 0badf00d\n");
    EXPECT_EQ(ScoreAtNextLaunch(), 200);
    std::filesystem::remove(host.data.Path() / "UserData/userdata.data.check");
    EXPECT_EQ(ScoreAtNextLaunch(), 200) << "as a save of a game that wrote no check";
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_THAT(KeptNames(), IsEmpty());
    // An unchecked save may be damaged unseen, and does not replace the backup; the save after it, checked, does.
    Score(300);
    host.data.Write(SaveFile, "damaged");
    EXPECT_EQ(ScoreAtNextLaunch(), 100) << "the backup of the last checked save";
    // The launch above wrote the restored 100 with a check again. This save moves that 100 into
    // the backup and the next one moves 400 there, so the backup turns over as usual.
    Score(400);
    Score(500);
    host.data.Write(SaveFile, "damaged");
    EXPECT_EQ(ScoreAtNextLaunch(), 400);
}

/// Makes a folder refuse writes, even to root, while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder))
    {
        // Permission bits do not bind root, so root sets the immutable attribute instead. That can
        // fail, for instance on a file system without it, so callers must ask Works before relying
        // on the folder.
        const bool isRoot = geteuid() == 0;
        _works = isRoot ? Run("chattr +i") : chmod(_folder.c_str(), 0555) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The attribute has to go first, because an immutable folder does not accept a change of
        // mode either.
        if (geteuid() == 0)
            Run("chattr -i");
        chmod(_folder.c_str(), 0755);
    }
    bool Works() const { return _works; }

private:
    // True when the command exits with 0; its error output is dropped, as a refusal is an expected
    // outcome.
    bool Run(std::string_view command) const
    {
        return std::system(fmt::format("{} '{}' 2>/dev/null", command, _folder.string()).c_str()) == 0;
    }

    std::filesystem::path _folder;
    bool _works = false;
};

TEST_F(Progress, AFailedSaveIsToldOnceKeptInPlayAndWrittenWhenTheFaultGoesAway)
{
    using enum WriteProblem;
    // Returns a function that installs the fault when it is called, so building the table below
    // breaks nothing. The error is captured by value because the parameters are gone by then.
    const auto fault = [this](int error, bool failsClose = false) {
        return [this, error, failsClose] {
            // From the first write on, or else at every close.
            FailingFiles& files = FailingFiles::Install(host->storage, failsClose ? -1 : 2);
            files.staysBroken = true;
            files.error = error;
            files.failsClose = failsClose;
        };
    };
    const std::filesystem::path folder = host.data.Path() / "UserData";
    // Declared outside the table because the step that breaks the folder creates it and another
    // one removes it; the loop also asks it whether it took effect.
    std::optional<ReadOnlyFolder> readOnly;
    const struct {
        const char* name;
        std::function<void()> breakIt, mendIt;
        WriteProblem problem;
    } cases[] = {
        {"full disk", fault(ENOSPC), [this] { MendFiles(); }, DiskFull},
        {"read-only", fault(EROFS), [this] { MendFiles(); }, ReadOnly},
        {"I/O error", fault(EIO), [this] { MendFiles(); }, Failed},
        {"close fails", fault(EIO, true), [this] { MendFiles(); }, Failed},
        {"quota spent at close", fault(EDQUOT, true), [this] { MendFiles(); }, DiskFull},
        {"a real read-only folder", [&] { readOnly.emplace(folder); }, [&] { readOnly.reset(); }, ReadOnly},
        {"a file where the folder should be",
         [&] {
             // Moves the records out of the way whole, then puts a plain file at the folder's
             // name, so that no path below it can be opened.
             std::filesystem::rename(folder, host.data.Path() / "aside");
             host.data.Write("UserData", "");
         },
         [&] {
             std::filesystem::remove(folder);
             std::filesystem::rename(host.data.Path() / "aside", folder);
         },
         NotAFolder},
        {"a folder where the check should be",
         [&] {
             std::filesystem::remove(folder / "userdata.data.check");
             // With something inside, the folder cannot be removed as a file or an empty folder
             // could.
             std::filesystem::create_directories(folder / "userdata.data.check/in-the-way");
         },
         [&] { std::filesystem::remove_all(folder / "userdata.data.check"); }, Failed},
    };
    for (const auto& [name, breakIt, mendIt, problem] : cases) {
        std::filesystem::remove_all(folder);
        Launch();
        Score(100);
        Notices();
        breakIt();
        if (readOnly && !readOnly->Works()) {  // Root may lack the right to make a file immutable.
            readOnly.reset();
            fmt::print("{} is passed over: the folder cannot be made read-only here\n", name);
            continue;
        }
        Score(200);
        Score(300);
        // The third attempt that fails in a row, yet a single notice is expected for them.
        Manager().SavePending();
        EXPECT_THAT(Notices(), ElementsAre(FieldsAre(FileNotice::Kind::ProgressNotSaved, problem, "", IsEmpty(), _)))
            << name << ": once for the run of failures";
        EXPECT_EQ(Manager().Level(1).GetBestScore(true), 300) << name << ": the record stays in play";

        mendIt();
        MendFiles();
        game->stage.NotifyPause(true);  // Going to the background is the next chance.
        // Reads the file directly before any launch, so the record must have been written by the
        // pause and not by the game quitting.
        const auto onDisk = CorvSaveSystem::LoadByBytes<UserDataMobile>(File(SaveFile).value_or(""));
        EXPECT_EQ(onDisk.LevelScoreDatas.At(Manager().Level(1).guid).highScore, 300) << name;
        EXPECT_EQ(ScoreAtNextLaunch(), 300) << name << ": written once the fault went away";
        EXPECT_THAT(Notices(), IsEmpty()) << name;
    }
}

TEST_F(Progress, ADamagedSaveThatCannotBeMovedIsNeverWrittenOver)
{
    Score(100);
    Score(200);
    host.data.Write(SaveFile, "damaged");
    Notices();
    FailingFiles& files = FailingFiles::Install(host->storage, -1);
    files.refusesRenames = true;  // As in a folder that may be read but not changed.
    files.error = EROFS;
    Launch();
    EXPECT_EQ(Manager().Level(1).GetBestScore(true), 100);
    // The damaged file keeps its own name because it could not be moved, and the notice names it
    // as it stands.
    EXPECT_THAT(Notices(), ElementsAre(Field(&FileNotice::keptNames, ElementsAre("userdata.data"))));
    // Writing this score would destroy the damaged save, so the game must report a failed save and
    // keep the record in memory.
    Score(300);
    EXPECT_THAT(Notices(), ElementsAre(Field(&FileNotice::kind, FileNotice::Kind::ProgressNotSaved)));
    EXPECT_EQ(File(SaveFile), "damaged");
    // The files are mended before the old game quits, so its last save can at last set the damaged
    // file aside and write 300.
    EXPECT_EQ(ScoreAtNextLaunch(), 300) << "saved on quitting, once the folder could be written";
    const std::vector<std::string> kept = KeptNames();
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_EQ(File("UserData/" + kept[0]), "damaged");
}

TEST_F(Progress, EveryRecordOnDiskOutlivesAFileThatIsMissingUnreadableOrNoFileAndThePlayerIsTold)
{
    using enum FileNotice::Kind;
    const std::filesystem::path folder = host.data.Path() / "UserData";
    // A step number of -1 switches off the failure or the crash. With the defaults a single step
    // fails and the game lives on.
    const auto fault = [this](int failAt, int error, int crashesAt = -1, bool staysBroken = false) {
        FailingFiles& files = FailingFiles::Install(host->storage, failAt);
        files.error = error;
        files.crashesAt = crashesAt;
        files.staysBroken = staysBroken;
    };
    // Opening a pipe for reading normally waits until someone writes to it, so a game that opened
    // it like a file would hang here. The pipe is removed before the next launch, which finds the
    // name free again.
    const auto pipeAt = [&](std::string_view name) {
        return [&, name] {
            std::filesystem::remove(folder / name);
            ASSERT_EQ(mkfifo((folder / name).c_str(), 0644), 0);
            Launch();
            Manager().SetScore(3, 700, 8000, false, false);
            std::filesystem::remove(folder / name);
        };
    };
    const auto startWith = [&](int failAt, int error) {
        return [&, failAt, error] {
            // The first argument picks the step: 0 is the first file access of the start and 1 the
            // read of the check. The error passes at once, so later steps would work until the
            // crash.
            fault(failAt, error, 4);  // And killed soon after.
            Launch();
            Manager().SetScore(3, 700, 8000, false, false);
            CrashAndLaunch();
        };
    };
    const auto saveWith = [&](int error) {
        return [&, error] {
            Launch();
            fault(0, error, 2);  // The save's first read fails, and the game is killed two steps later.
            Manager().SetScore(3, 700, 8000, false, false);
            CrashAndLaunch();
        };
    };
    const struct {
        const char* name;
        std::function<void()> run;  ///< Breaks something, starts, plays, and mends it.
        // Notices that must appear in the course of the case; others may come with them.
        std::set<FileNotice::Kind> told;
        bool isSaveGone;  ///< Only the backup holds records.
    } cases[] = {
        {"the save deleted beside its backup",
         [&] {
             std::filesystem::remove(folder / "userdata.data");
             Launch();
         },
         {ProgressMissing},
         true},
        {"a link to nothing at the save",
         [&] {
             std::filesystem::remove(folder / "userdata.data");
             // The name exists but leads to no file, and is to be told as a missing save, like a
             // deleted one.
             std::filesystem::create_symlink(folder / "nowhere", folder / "userdata.data");
             Launch();
         },
         {ProgressMissing},
         true},
        {"a damaged save whose first rewrite finds the disk full, then a restart",
         [&] {
             host.data.Write(SaveFile, "damaged");
             FailingFiles& files = FailingFiles::Install(host->storage, -1);
             files.failsClose = true;
             Launch();
             // The crash comes before the restored records could be written, so the next start
             // finds no save and tells of it as missing, on top of the two earlier notices.
             CrashAndLaunch();
         },
         {ProgressFromBackup, ProgressNotSaved, ProgressMissing},
         true},
        {"a damaged save whose first rewrite finds a folder at its check, then a restart",
         [&] {
             host.data.Write(SaveFile, "damaged");
             std::filesystem::remove(folder / "userdata.data.check");
             std::filesystem::create_directories(folder / "userdata.data.check/in-the-way");
             Launch();
             Launch();
             std::filesystem::remove_all(folder / "userdata.data.check");
         },
         {ProgressFromBackup, ProgressNotSaved, ProgressMissing},
         true},
        {"too many open files at the start, then a crash", startWith(0, EMFILE), {ProgressUnreadable}, false},
        {"an I/O error in the start's read of the check, then a crash", startWith(1, EIO), {ProgressUnreadable}, false},
        {"no memory at a save's open, then a crash", saveWith(ENOMEM), {ProgressNotSaved}, false},
        {"an I/O error in a save's read, then a crash", saveWith(EIO), {ProgressNotSaved}, false},
        {"a folder that cannot be read, then readable",
         [&] {
             // Every step fails from the start on, without a crash, so the game plays on while it
             // knows nothing of the records on disk. After the pause, the old records and those
             // from this session must both be there.
             fault(0, EACCES, -1, true);
             Launch();
             Manager().SetScore(3, 700, 8000, false, false);
             MendFiles();
             game->stage.NotifyPause(true);
             Manager().SetScore(3, 600, 7000, false, false);
         },
         {ProgressUnreadable},
         false},
        {"a pipe at the save", pipeAt("userdata.data"), {ProgressUnreadable}, true},
        {"a pipe at the save's check", pipeAt("userdata.data.check"), {ProgressUnreadable}, false},
        {"a pipe at the backup", pipeAt("userdata.backup"), {BackupNotSaved}, false},
        {"a pipe at the backup's check", pipeAt("userdata.backup.check"), {BackupNotSaved}, false},
        {"a folder at the backup, written when it goes",
         [&] {
             Launch();
             // The backup could not be written at the score that follows, so this content has to
             // be remembered and written at the pause.
             const std::string before = *File(SaveFile);
             std::filesystem::remove(folder / "userdata.backup");
             std::filesystem::create_directories(folder / "userdata.backup/in-the-way");
             Manager().SetScore(3, 700, 8000, false, false);
             std::filesystem::remove_all(folder / "userdata.backup");
             game->stage.NotifyPause(true);
             EXPECT_EQ(File(BackupFile), before) << "the save before the last";
         },
         {BackupNotSaved},
         false},
    };
    for (const auto& [name, run, told, isSaveGone] : cases) {
        SCOPED_TRACE(name);
        // Every case starts from the same two files: a save with levels 1 and 2, and a backup one
        // save older.
        std::filesystem::remove_all(folder);
        MendFiles();
        Launch();
        Manager().SetScore(1, 100, 6000, false, false);
        Manager().SetScore(2, 500, 7000, false, false);  // The backup holds level 1 alone.
        Notices();

        run();
        MendFiles();
        Launch();
        // Takes the notices now and adds the later ones after the final launch, so that one set
        // covers the whole case.
        std::vector<FileNotice> notices = Notices();
        Manager().SetScore(4, 900, 9000, false, false);  // Two saves later, as the backup turns over.
        Manager().SetScore(4, 950, 9000, false, false);
        // Both files have been replaced since the trouble, so a record that was lost on the way
        // could no longer be found in either.
        Launch();
        EXPECT_EQ(Manager().Level(1).GetBestScore(true), 100);
        // Level 2 was in the save alone. It is lost where the save itself is gone, and must
        // survive in the other cases.
        EXPECT_EQ(Manager().Level(2).GetBestScore(true), isSaveGone ? -1 : 500);
        EXPECT_EQ(Manager().Level(4).GetBestScore(true), 950);
        std::ranges::move(Notices(), std::back_inserter(notices));
        std::set<FileNotice::Kind> kinds;
        for (const FileNotice& notice : notices)
            kinds.insert(notice.kind);
        EXPECT_THAT(kinds, IsSupersetOf(told));
    }
}

TEST_F(Progress, TheShippedLevelsUnlockOneAnother)
{
    using enum LevelData::LevelDataStatus;
    std::set<std::string> guids;
    const auto& levels = Manager().levelDatas;
    // Levels count from 1 and the list from 0, so levels[number] is the level after the current
    // one.
    for (int number = 1; const auto& level : levels) {
        EXPECT_EQ(level->level, number);
        EXPECT_TRUE(guids.insert(level->guid).second);
        EXPECT_NE(level->levelName.Text(), "");
        EXPECT_EQ(level->nextLevel, level == levels.back() ? nullptr : levels[number]);
        EXPECT_EQ(level->CheckStatus(), Unlocked);
        // Checked before this level is cleared, so the next one can be opened only by the SetScore
        // below.
        EXPECT_TRUE(!level->nextLevel || level->nextLevel->CheckStatus() == Locked);
        // Every other level just meets the challenge, and the first two have a quest done each.
        Manager().SetScore(number, 1, level->scoreLine1 + number % 2, number == 1, number == 2);
        EXPECT_EQ(level->CheckStatus(), Cleared);
        ++number;
    }
    // Level 2 was cleared without the first flag but with the second, and its time is exactly the
    // line, which still meets it.
    EXPECT_THAT(levels[1]->GetQuestClearArray(), ElementsAre(true, false, true, true));
    EXPECT_THAT(Manager().userData.GetLevelClearCount(), FieldsAre(10, 10));
    // Ten levels with three quests each make 30, of which ten clears and two single flags give 12.
    // The challenge is met by the five even levels, whose time is not one over the line.
    EXPECT_THAT(Manager().userData.GetQuestClearCount(), FieldsAre(12, 30, 5, 10));
    // Being marked as coming soon outweighs a record that already shows the level as cleared.
    levels[0]->comingSoon = true;
    EXPECT_EQ(levels[0]->CheckStatus(), Locked);
    EXPECT_THAT(game->log.errors, IsEmpty());
}

TEST_F(Progress, RefusesTheEntriesThatCannotBePlayedAndKeepsTheirRecordsApart)
{
    std::string list;
    for (int level = 1; level <= 13; ++level)
        list += fmt::format(R"({}"Levels/Level{:02}")", level == 1 ? "" : ", ", level);
    const std::string catalogue =
        fmt::format(R"({{ "behaviours": {{ "UserDataManager": {{ "levelDatas": [{}] }} }} }})", list);
    // The map replaces files by path; levels 1 and 9 stay as shipped, and there is no file for 13.
    // Level 2 is cut off inside a string. Levels 6, 8 and 7 each wait for the next, and 7 waits
    // for 6 again, so none of the ring could ever open.
    Device::Launch(R"({"template": "Templates/Managers/UserData"})",
                   {{"Templates/Managers/UserData.json", catalogue},
                    {"Levels/Level02.json", R"({ "guid": "a079189e", "level": 2, "levelName": "Levels/Lev)"},
                    {"Levels/Level03.json", R"({ "guid": "g03", "level": 3,
                        "unlockCondition": { "conditionType": "LevelClear", "targetLevel": 14 } })"},
                    {"Levels/Level04.json", R"({ "level": 4 })"},
                    {"Levels/Level05.json", R"({ "guid": "g05", "level": 5,
                        "unlockCondition": { "conditionType": "LevelClear", "targetLevel": 5 } })"},
                    {"Levels/Level06.json", R"({ "guid": "g06", "level": 6,
                        "unlockCondition": { "conditionType": "LevelClear", "targetLevel": 8 } })"},
                    {"Levels/Level07.json", R"({ "guid": "g07", "level": 7,
                        "unlockCondition": { "conditionType": "LevelClear", "targetLevel": 6 } })"},
                    {"Levels/Level08.json", R"({ "guid": "g08", "level": 8,
                        "unlockCondition": { "conditionType": "LevelClear", "targetLevel": 7 } })"},
                    {"Levels/Level10.json", R"({ "guid": "g10", "level": 10, "nextLevel": "Levels/Level14" })"},
                    {"Levels/Level11.json", R"({ "guid": "g10", "level": 11, "nextLevel": "Levels/Level15" })"},
                    {"Levels/Level12.json", R"({ "guid": "g12", "level": 11 })"},
                    {"Levels/Level14.json", R"({ "guid": "g14", "level": 14 })"}});

    // Takes the errors out of the log and leaves it empty. They come in list order, and the faulty
    // links to a next level follow after the levels themselves.
    EXPECT_THAT(
        std::exchange(game->log.errors, {}),
        ElementsAre(
            StartsWith("Level 2 cannot be loaded: Levels/Level02.json: parse error at line 1, column 59: "),
            "Level 3 cannot be loaded: Levels/Level03.json: field 'unlockCondition': there is no level 14 to clear; "
            "the levels are 1 to 13",
            "Level 4 cannot be loaded: Levels/Level04.json: field 'guid': it is missing, and each level needs one of "
            "its own",
            "Level 5 cannot be loaded: Levels/Level05.json: field 'unlockCondition': it opens when level 5 is "
            "cleared, which is itself, so it never opens",
            "Level 6 cannot be loaded: Levels/Level06.json: field 'unlockCondition': it opens when level 8 is "
            "cleared, which in the end waits for it, so it never opens",
            "Level 7 cannot be loaded: Levels/Level07.json: field 'unlockCondition': it opens when level 6 is "
            "cleared, which in the end waits for it, so it never opens",
            "Level 8 cannot be loaded: Levels/Level08.json: field 'unlockCondition': it opens when level 7 is "
            "cleared, which in the end waits for it, so it never opens",
            "Level 11 cannot be loaded: Levels/Level11.json: field 'guid': Levels/Level10.json has the same "
            "guid, and each level needs one of its own",
            "Level 12 cannot be loaded: Levels/Level12.json: field 'level': it is 11, but its place in the list "
            "of levels in Templates/Managers/UserData.json is 12",
            "Level 13 cannot be loaded: Levels/Level13.json: there is no such file",
            "Levels/Level14.json is not in the list of levels in Templates/Managers/UserData.json, so it "
            "cannot be played",
            "Levels/Level11.json: field 'nextLevel': Levels/Level15.json: there is no such file"));
    const auto& levels = Manager().levelDatas;
    ASSERT_EQ(levels.size(), 13u);
    // A refused level keeps its place with the number of that place, so later levels do not shift:
    // the file of level 12 says 11, yet the entry reports 12.
    for (const int refused : {2, 3, 4, 5, 6, 7, 8, 11, 12, 13}) {
        const LevelData& level = *levels[refused - 1];
        EXPECT_EQ(level.level, refused);
        EXPECT_EQ(level.CheckStatus(), LevelData::LevelDataStatus::Unavailable);
        EXPECT_FALSE(level.CheckUnlocked());
        EXPECT_THAT(level.GetQuestClearArray(), Each(false));
        EXPECT_THROW(Manager().SetScore(refused, 1, 1, true, true), Error);
    }
    EXPECT_EQ(levels[0]->CheckStatus(), LevelData::LevelDataStatus::Unlocked);
    // Level 14 has a file but is not in the list, so the link to it is dropped and level 10 has no
    // next level.
    EXPECT_EQ(levels[9]->nextLevel, nullptr);
    EXPECT_EQ(levels[10]->nextLevel, nullptr);
    // Thirteen entries less the ten refused leave levels 1, 9 and 10. Level 4, which has no guid,
    // must not add a record under an empty key.
    EXPECT_EQ(Manager().userData.LevelScoreDatas.size(), 3u);  // One for each level that can be played.
    EXPECT_FALSE(Manager().userData.LevelScoreDatas.Contains(""));

    // Level 11's result never lands in level 10's record, nor does a code carry it there.
    Manager().SetScore(10, 1850, 4523, false, false);
    // Both levels carry the guid g10, the key under which records are kept, so an accepted result
    // for 11 would overwrite that of 10.
    EXPECT_THROW(Manager().SetScore(11, 2000, 100, true, true), Error);
    EXPECT_EQ(levels[10]->GetBestScore(true), LevelScoreData::NoRecord);
    EXPECT_EQ(levels[9]->GetBestScore(true), 1850);
    const UserDataConversion code = UserDataConversion::FromUserData(Manager().userData);
    EXPECT_THAT(code.levelDatas[9], FieldsAre(1850, 4523, false, false));
    // The code keeps a slot for each place in the list, and a level that cannot be played fills
    // its slot with -1 and false.
    EXPECT_THAT(code.levelDatas[10], FieldsAre(-1, -1, false, false));
}

TEST_F(Progress, AnEntryListedTwiceIsRefusedOnlyInItsSecondPlace)
{
    std::string list;
    for (int level = 1; level <= 10; ++level)
        list += fmt::format(R"("Levels/Level{:02}", )", level);
    Device::Launch(
        R"({"template": "Templates/Managers/UserData"})",
        {{"Templates/Managers/UserData.json",
          fmt::format(R"({{ "behaviours": {{ "UserDataManager": {{ "levelDatas": [{}"Levels/Level02"] }} }} }})",
                      list)}});
    // The first mention stays playable and the repeat alone is refused, with one error that gives
    // both places.
    EXPECT_THAT(game->log.errors, ElementsAre("Level 11 cannot be loaded: Levels/Level02.json: the list of levels in "
                                              "Templates/Managers/UserData.json names it at 2 and again at 11"));
    const auto& levels = Manager().levelDatas;
    ASSERT_EQ(levels.size(), 11u);
    EXPECT_TRUE(levels[1]->IsPlayable());
    EXPECT_EQ(levels[1]->level, 2);
    // The repeated entry reports its own place, 11, and not the 2 written in the file it names.
    EXPECT_EQ(levels[10]->level, 11);
    EXPECT_EQ(levels[10]->CheckStatus(), LevelData::LevelDataStatus::Unavailable);
}

TEST_F(Progress, TransferCodesAgreeWithTheSystemsTools)
{
    // A count of 2, then for each level the score, the time and one byte for each of two flags,
    // with numbers stored low byte first. Level 1 has 1850 and 4523; the second has no record, so
    // both its numbers are -1.
    const std::string stream = Hex("02000000 3A070000 AB110000 01 01 FFFFFFFF FFFFFFFF 00 00");
    // Cuts the list to two levels so that the stream can be written out by hand.
    Manager().levelDatas.resize(2);
    Manager().SetScore(1, 1850, 4523, true, true);
    host.data.Write("ours", Manager().GetSaveDataCode());
    EXPECT_THAT(game->log.lines, Contains("UserDataConversion: 2 levels"
                                          "\n  Level 0: HS=1850, HSpd=4523, AllScores=True, NoDeath=True"
                                          "\n  Level 1: HS=-1, HSpd=-1, AllScores=False, NoDeath=False"));
    // A transfer code is the gzipped stream in base64, so the common command-line tools must be
    // able to unpack it.
    Shell("base64 -d ours | gzip -d > decoded");
    EXPECT_EQ(File("decoded"), stream);

    // Packs a stream with the same tools and reads it back. The base64 text is broken into lines
    // of 20 characters, so the reader has to pass over line breaks.
    const auto viaTools = [&](const std::string& bytes) {
        host.data.Write("stream", bytes);
        Shell("gzip -c stream | base64 -w 20 > theirs");
        return UserDataConversion::FromShortString(*File("theirs"));
    };
    // Bytes after the last level announced are ignored.
    EXPECT_THAT(viaTools(stream + "more").value().levelDatas,
                ElementsAre(FieldsAre(1850, 4523, true, true), FieldsAre(-1, -1, false, false)));
    // A count of -1 gives a valid code without levels, not a failure.
    EXPECT_THAT(viaTools(Hex("FFFFFFFF")).value().levelDatas, IsEmpty());
    EXPECT_FALSE(viaTools(stream.substr(0, stream.size() - 1)));
    // Announces 2147483647 levels and holds none, so the count must not be taken at its word.
    EXPECT_FALSE(viaTools(Hex("FFFFFF7F")));
    // Two megabytes of zeros pack into a very short code. The short tail above was accepted, so it
    // is the unpacked size that makes this one fail.
    EXPECT_FALSE(viaTools(stream + std::string(2 << 20, '\0')));
    const std::string code = *File("ours");
    // Any shortened code must be refused, the empty one included, so a code copied in part never
    // yields part of the records.
    for (std::size_t length = 0; length < code.size(); ++length)
        EXPECT_FALSE(UserDataConversion::FromShortString(code.substr(0, length))) << length;
}

TEST(TimeText, SwitchesToHoursAtOneHour)
{
    // Times are in hundredths of a second: 6543 is 65.43 seconds, or 01:05.43. From 360,000, one
    // hour, the text shows hours, minutes and seconds instead. 8,640,000 is a full day, which
    // wraps to zero and so returns to the short form.
    const std::pair<int, std::string_view> cases[] = {
        {0, "00:00.00"}, {6543, "01:05.43"}, {359'999, "59:59.99"}, {360'000, "01:00:00"}, {8'640'000, "00:00.00"}};
    for (const auto& [centiseconds, text] : cases)
        EXPECT_EQ(UserDataMobile::CsToTimeString(centiseconds), text);
}

TEST(LeaderBoardPermit, KeepsTheFirstItemOfAnId)
{
    LeaderBoardPermit permit{.leaderBoardPermitItems = {{7, "first"}, {7, "second"}}};
    // Builds the lookup by id from the list; the second item with id 7 must not replace the first.
    permit.Initialize();
    EXPECT_THAT(permit.data, ElementsAre(Pair(7, FieldsAre(7, "first"))));
}

}  // namespace
}  // namespace Corvane::Tumbra2
