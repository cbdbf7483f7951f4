#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataManager.h"
#include "play/menu/Menu.h"

#include <malloc.h>
#include <sys/resource.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace Corvane::Tumbra2 {
namespace {

/// While it lives, the system lets no file of this process grow.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// AddressSanitizer allocates past malloc's arenas, whose count would then stay at nothing.
double HeapMegabytes()
{
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

class Endurance : public Menu {
protected:
    static void SaveScore(int score) { UserDataManager::Instance()->SetScore(1, score, 10'000, false, false); }

    static int SavedScore()
    {
        return CorvSaveSystem::Load<UserDataMobile>("UserData/userdata.data").value().GetBestRecord(true, 1);
    }

    /// Another process saves ever higher scores until it is killed. Gives the last whose save had returned.
    static int KillWhileSaving(int firstScore, std::chrono::microseconds delay)
    {
        int ends[2];
        const pid_t saver = pipe(ends) == 0 ? fork() : -1;
        if (saver < 0)
            throw Error("Cannot start a second process");
        if (saver == 0) {
            close(ends[0]);
            for (int score = firstScore; Guard("", [&] { SaveScore(score); }); ++score)
                if (write(ends[1], &score, sizeof score) < 0)
                    break;
            _exit(1);
        }
        close(ends[1]);
        int saved = 0;
        EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);
        return saved;
    }

    /// From the main panel through the first level into the second, which the unsaved record has unlocked.
    void PlayOnWithoutSaving()
    {
        Tap({"Settings", "Next", "Back", "Play", "Level1"});
        Do("until state EnableTimer \n pilot");
        Tap({"NextLevel"});
        Do("until scene 1_Loading \n until state EnableTimer");

        // Settings and progress both go unsaved, and each must say so: a line on one does not speak for the other.
        for (const std::string_view lost : {"Failed to save settings file: ", "Cannot save UserData/userdata.data"}) {
            const auto says = [&](const std::string& line) { return line.find(lost) != line.npos; };
            EXPECT_TRUE(std::ranges::any_of(log.errors, says)) << lost;
        }
        log.errors.clear();
    }
};

#if __has_feature(address_sanitizer)
constexpr int MonkeySeconds = 300;  // Sanitized, an hour on the clock would take about five minutes.
constexpr std::array<std::string_view, 1> MonkeyReaches = {"EnableTimer"};
#else
constexpr int MonkeySeconds = 3600;  // An hour on the virtual clock takes about a minute and a half.
constexpr std::array<std::string_view, 3> MonkeyReaches = {"EnableTimer", "RestartFade", "QuitGameFade"};
#endif

TEST_F(Endurance, AMonkeyBreaksNothing)
{
    LogIn();
    SaveScore(1);
    const Json states = Do(fmt::format("monkey {} 1", MonkeySeconds)).At("monkey").At("states");
    for (const std::string_view state : MonkeyReaches)
        EXPECT_NE(states.Text().find(state), std::string::npos) << state;

    Start();
    Do("until scene 0_MainMenu \n frames 60");
    EXPECT_GE(SavedScore(), 1);
}

TEST_F(Endurance, TheFirstWayOutOfTheResultScreenIsTaken)
{
    LogIn();
    Tap({"Play", "Level1"});
    Do("until state EnableTimer \n pilot \n until visible NextLevel \n frames 180 \n tap Quit");
    while (Shows("Restart"))
        Do("tap Restart");
    Do("until scene 0_MainMenu \n frames 180");
}

TEST_F(Endurance, TwentyEntriesIntoALevelLeaveNothingBehind)
{
    const auto enterAndLeave = [&] {
        Tap({"Level1"});
        Do("until state EnableTimer \n press Up \n frames 60 \n release Up");
        Tap({"Pause", "Quit"});
        Do("until scene 0_MainMenu \n until visible Level1 \n frames 300");
        log.lines.clear();
        return std::tuple(State("objects").Text(), State("entities").Text(), TaskState::LiveFrames());
    };
    LogIn();
    Tap({"Play"});
    const auto counts = enterAndLeave();
    const double megabytes = HeapMegabytes();
    for (int entry = 1; entry <= 20; ++entry)
        ASSERT_EQ(enterAndLeave(), counts) << entry;
    EXPECT_LT(HeapMegabytes() - megabytes, 5);
}

TEST_F(Endurance, AKillAtAnyMomentOfASaveLosesNoEarlierProgress)
{
    LogIn();
    int saved = 0;
    for (int microseconds = 0; microseconds < 4000; microseconds += 100) {
        saved = KillWhileSaving(saved + 2, std::chrono::microseconds(microseconds));
        ASSERT_GE(SavedScore(), saved);
    }
    Restart();
    EXPECT_GE(UserDataManager::Instance()->userData.GetBestRecord(true, 1), saved);
}

TEST_F(Endurance, AFullDiskStopsNoPlayAndKeepsTheOldSave)
{
    LogIn();
    SaveScore(1);
    {
        const FullDisk full;
        Restart();
        PlayOnWithoutSaving();
        driver.reset();
        log.errors.clear();
    }
    Restart();
    EXPECT_EQ(SavedScore(), 1);
}

TEST_F(Endurance, AFolderThatCannotBeWrittenStopsNoPlay)
{
    // Permissions would not stop root, but nobody can write below a file.
    data.Write("file", "");
    driver.emplace(GameOptions{.host = {.dataFolder = data.Path() / "file/data"}});
    Tap({"NoticeClose", "Login"});
    PlayOnWithoutSaving();
    driver.reset();
    log.errors.clear();
}

}  // namespace
}  // namespace Corvane::Tumbra2
