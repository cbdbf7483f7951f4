/*
 * Checks the built programs from outside and the game loop from inside. The outside tests go
 * through Shell, which runs a command in a temporary folder and hands back its exit status and
 * everything it printed; they compare both with what a player should be told. The inside tests
 * build a Game in this process and run it on the real clock, measuring frames and elapsed time.
 * Those that show a window first set up a VirtualDisplay.
 */
#include "app/RealClock.h"
#include "support/Folders.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <regex>
#include <thread>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::HasSubstr;

// What a command left behind: its exit status, and its standard output and error in one text.
struct Outcome {
    int status = 0;
    std::string output;
};

/// Runs a shell command in which $SOURCE, $BUILD and an empty folder $HERE are set.
Outcome Shell(const TemporaryFolder& here, const std::string& command)
{
    // Set in the test's own process, from which the shell inherits them. The last argument
    // overwrites, so $HERE follows each test's own folder.
    setenv("SOURCE", SourceFolder().c_str(), true);
    setenv("BUILD", BuildFolder().c_str(), true);
    setenv("HERE", here.Path().c_str(), true);
    // The parentheses make the redirection cover a command of several steps or lines, not just its
    // last step. The file "output" is replaced at each call, so a test reads the text of its
    // latest command alone.
    const int status = std::system(("(cd \"$HERE\" && " + command + ") >\"$HERE/output\" 2>&1").c_str());
    return {WEXITSTATUS(status), FileOperations().Read(here.Path() / "output").value()};
}

TEST(Program, AMistakeAtTheStartGivesOneClearMessage)
{
    // Each folder below holds one file that is wrong or not listed, and --content lays it over the
    // game's own content. The files "cut" and "music" break off in the middle of their JSON, so
    // the parser itself has to complain.
    const TemporaryFolder here;
    here.Write("bad/Scenes/0_Logo.json", R"({"objects": [{"name": "Logo", "behaviours": {"Nonsense": {}}}]})");
    here.Write("unlisted/Levels/Level11.json", R"({ "guid": "5f0c2d1e", "level": 11 })");
    here.Write("cut/Templates/Managers/UserData.json", R"({ "behaviours": { "UserDataManager": { "levelDatas": [)");
    here.Write("music/Templates/Managers/Music.json", R"({ "behaviours": { "BgmManager": { "ch)");
    here.Write("menu/Scenes/0_MainMenu.json", R"({"objects": [{"name": "Menu", "behaviours": {"Nonsense": {}}}]})");
    // The message leads from the scene through the object to the template that is at fault. It
    // stops before the column number, so the test does not depend on where exactly the parser
    // gives up.
    const std::string music = "Scenes/0_InitialManagers.json: object 'Music' (a copy of Templates/Managers/Music): "
                              "Templates/Managers/Music.json: parse error at line 1, column ";
    const VirtualDisplay display;  // For the rows that are shown.
    // Status 2 stands for a command line that asks for something impossible, 1 for a start that
    // fails, 0 for success. So --level 99 gives 2, and so does level 11 of "unlisted": its file
    // exists, but the list of levels lacks it. The broken "cut" content gives 1.
    const struct {
        std::string command;
        int status;
        std::string message;
        const char* commands = "";  ///< For the driver, one a line.
        bool isShown = false;
        int lines = 1;
    } cases[] = {
        {"tumbra2 --fly", 2, "--fly"},
        {"tumbra2 --size 640", 2, "WIDTHxHEIGHT"},
        {"tumbra2 --level 0", 2, "tumbra2: --level 0: there is no level 0; the levels are 1 to 10 (see --help)"},
        {"tumbra2 --level abc", 2, "tumbra2: --level abc: 'abc' is not a whole number; a level is given by its number"},
        {"tumbra2-drive --no-draw --data data --level 1.5", 2,
         "tumbra2-drive: --level 1.5: '1.5' is not a whole number"},
        {"tumbra2 --level 99", 2, "tumbra2: --level 99: there is no level 99; the levels are 1 to 10 (see --help)"},
        {"tumbra2-drive --no-draw --data data --level 99", 2, "tumbra2-drive: --level 99: there is no level 99"},
        {"tumbra2-drive --no-draw --data data --content unlisted --level 11", 2,
         "there is no level 11; the levels are 1 to 10, and Levels/Level11.json is not in the list of levels in "
         "Templates/Managers/UserData.json"},
        {"tumbra2 --content nowhere", 2, "nowhere"},
        {"tumbra2 --data data", 1, "no display"},
        {"tumbra2-drive --no-draw --data data --content bad", 1, "Nonsense"},
        {"tumbra2 --content cut", 1, "tumbra2: Templates/Managers/UserData.json: parse error at line 1, column "},
        {"tumbra2 --version", 0, "tumbra2 1."},
        // The start's managers and its menu: without them the logo would stay for good.
        {"tumbra2 --data data --content music", 1, "tumbra2: " + music, "", true},
        {"tumbra2-drive --no-draw --data data --content music", 1, "tumbra2-drive: " + music, "until scene 0_MainMenu"},
        {"tumbra2-drive --no-draw --data data --content music --level 1", 1, "tumbra2-drive: " + music,
         "until state EnableTimer"},
        // After the three notes that the managers write as they start.
        {"tumbra2-drive --no-draw --data data --content menu", 1,
         "tumbra2-drive: Scenes/0_MainMenu.json: object 'Menu': Nonsense: there is no such type of behaviour",
         "until scene 0_MainMenu", false, 4},
    };
    for (const auto& [command, status, message, commands, isShown, lines] : cases) {
        // A row with commands pipes them in; the others read an empty input, so a driver does not
        // wait for more. Unless the row is shown, the display variables are removed, which keeps
        // the window system of the machine out of the result. The time limit makes a program that
        // hangs fail on its status, as timeout then exits with 124.
        const Outcome outcome =
            Shell(here, fmt::format("{} timeout 60 env {} XDG_RUNTIME_DIR=\"$HERE\" \"$BUILD\"/{}",
                                    *commands ? fmt::format("echo '{}' |", commands) : "</dev/null",
                                    isShown ? "" : "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", command));
        EXPECT_EQ(outcome.status, status) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message));
        // A machine without a sound card is told so by the game that is shown, first.
        const std::string told =
            std::regex_replace(outcome.output, std::regex("^warning: There is no sound card.*\n"), "");
        // Counting line ends catches a message that is repeated or followed by others. Most rows
        // allow one line; the "menu" row allows 4, three notes and the message itself.
        EXPECT_EQ(std::ranges::count(told, '\n'), lines) << outcome.output;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error: "))) << outcome.output;
    }
}

TEST(Program, AScenePassedThroughOnTheWayToALevelOrBackEndsTheGameInOneLineWhenItCannotBeLoaded)
{
    // Without the loading screen no level can be reached, and without the clean-up after a level none can be left.
    const TemporaryFolder here;
    // The commands bring the game to the point where the broken scene is needed. Starting a level
    // passes through 1_Loading; 1_CleanAssets comes up after the level is left with Escape and
    // Quit, so that row must first reach EnableTimer.
    const struct {
        const char* scene;
        const char* commands;
    } cases[] = {
        {"1_Loading", "until state EnableTimer"},
        {"1_CleanAssets", "until state EnableTimer\nkey Escape\nuntil visible Quit\ntap Quit\nuntil scene 0_MainMenu"},
    };
    for (const auto& [scene, commands] : cases) {
        // Content and data folders are named after the scene, so the second case neither sees the
        // first one's broken file nor inherits its data.
        here.Write(fmt::format("{}/Scenes/{}.json", scene, scene), R"({"objects": [{"name": "Cut)");
        const Outcome outcome =
            Shell(here, fmt::format("printf '{}\\n' | timeout 60 \"$BUILD\"/tumbra2-drive --no-draw "
                                    "--data data-{} --content {} --level 1",
                                    commands, scene, scene));
        EXPECT_EQ(outcome.status, 1) << scene;
        EXPECT_THAT(outcome.output, HasSubstr(fmt::format("tumbra2-drive: Scenes/{}.json: parse error", scene)));
        // With multiline, ^ matches at the start of each line, so this counts the lines the driver
        // begins with its own name. Other output may stand around that one line. The empty braces
        // below are the end iterator.
        const std::regex said("^tumbra2-drive: ", std::regex::multiline);
        EXPECT_EQ(std::distance(std::sregex_iterator(outcome.output.begin(), outcome.output.end(), said), {}), 1)
            << outcome.output;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error: "))) << outcome.output;
    }
}

TEST(Program, ASecondCopyOnTheSameDataFolderSaysSoAndLeaves)
{
    // The order in the script matters. Opening descriptor 3 holds the pipe open, so the first copy
    // keeps waiting for commands. The loop then waits, for at most 30 s, until the lock file
    // exists and flock cannot take it, which shows that the first copy has it. The second copy
    // starts only after that. Closing descriptor 3 ends the first copy's input and lets `wait`
    // return.
    const TemporaryFolder here;
    // The first copy reads its commands from a pipe that stays open until the second has been and gone.
    const Outcome outcome = Shell(here, R"(mkfifo commands
        "$BUILD"/tumbra2-drive --no-draw --data data <commands >first 2>&1 & first=$!
        exec 3>commands
        timeout 30 sh -c 'until [ -e data/.lock ] && ! flock -n data/.lock true; do sleep 0.05; done'
        "$BUILD"/tumbra2-drive --no-draw --data data </dev/null 2>second; echo "second $?"
        echo 'frames 2' >&3; exec 3>&-; wait $first; echo "first $?")");
    // The first copy writes to its own file, so the two echoed lines stand next to each other: the
    // second copy was refused, and the first still ended well.
    EXPECT_THAT(outcome.output, HasSubstr("second 1\nfirst 0"));
    const std::string second = FileOperations().Read(here.Path() / "second").value();
    EXPECT_THAT(second, HasSubstr("using the data folder " + (here.Path() / "data").string()));
    EXPECT_EQ(std::ranges::count(second, '\n'), 1) << second;
}

TEST(Program, SaysWhatToInstallWhenTheFontOrOpenGlIsMissing)
{
    const TemporaryFolder here;
    here.Write("no-fonts.conf", "<fontconfig/>");
    // The first setting names a font configuration without any font folder, the second an EGL
    // vendor file that does not exist. Each is paired with the package that the message must name.
    const std::pair<const char*, const char*> cases[] = {{"FONTCONFIG_FILE=\"$HERE\"/no-fonts.conf", "fonts-noto-cjk"},
                                                         {"__EGL_VENDOR_LIBRARY_FILENAMES=none", "libgles2"}};
    for (const auto& [environment, package] : cases) {
        // Run without --no-draw, since drawing is what needs the font and OpenGL.
        const Outcome outcome =
            Shell(here, fmt::format("{} \"$BUILD\"/tumbra2-drive --data data </dev/null", environment));
        EXPECT_EQ(outcome.status, 1) << environment;
        EXPECT_THAT(outcome.output, HasSubstr(package));
    }
}

TEST(Program, TheIncludeCheckRefusesAnIncludeThatPointsUpward)
{
    const TemporaryFolder here;
    here.Write("src/ui/Menu.h", "#include \"engine/core/Log.h\"\n");
    // The ui file may include the engine, so this tree must pass. The refusal further down is then
    // due to the one file added in between.
    EXPECT_EQ(Shell(here, "\"$SOURCE\"/tools/check-includes src").status, 0);

    here.Write("src/engine/core/Log.h", "#include \"ui/Menu.h\"\n");
    const Outcome outcome = Shell(here, "\"$SOURCE\"/tools/check-includes src");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("engine/core/Log.h:1"));
}

// Notes the order of its hooks and ends the game from within a step. The text is static because it
// is read after the object and its game are gone.
struct QuitsAfterThirtySteps final : Behaviour {
    static inline std::string hooks;

    static void Describe(Contract<QuitsAfterThirtySteps>&) {}
    void OnCreate() override { hooks += "create "; }
    void OnEnable() override { hooks += "enable "; }
    void Start() override { hooks += "start "; }
    void OnDestroy() override { hooks += "destroy"; }

    void FixedUpdate() override
    {
        // An exact match, so "step " is noted once even if more steps follow before the game has
        // stopped.
        if (Time::StepCount() == 30) {
            hooks += "step ";
            Host::Current().Quit();
        }
    }
};

TEST(Program, ASceneRunsOnTheRealClockNoFasterThanTheTargetRate)
{
    const TemporaryFolder folder;
    folder.Write("Scenes/Empty.json", R"({"objects": []})");
    folder.Write("Scenes/Timed.json", R"({"objects": [{"behaviours": {"QuitsAfterThirtySteps": {}}}]})");
    {
        // The game lives in this inner block so that its teardown, and with it the destroy hook,
        // is over when the hooks are compared. It opens on an empty scene because the type can be
        // added only once there is a Stage, and must be known before "Timed" names it.
        Game game({.host = {.dataFolder = folder.Path()}, .content = {folder.Path()}, .firstScene = "Empty"});
        Stage::Current().Types().Add<QuitsAfterThirtySteps>();
        Scenes::Load("Timed");
        Host::Current().targetFrameRate = 40;

        const auto start = std::chrono::steady_clock::now();
        RunOnRealClock(game);
        // Thirty steps in no less than 299 ms means about 10 ms a step: the loop may not rush
        // ahead of the clock.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(299));
        // At 40 frames a second a frame lasts 25 ms, so 300 ms hold 12 frames; one more is allowed
        // for the edges.
        EXPECT_LE(Time::FrameCount(), 13);
    }
    EXPECT_EQ(QuitsAfterThirtySteps::hooks, "create enable start step destroy");
}

TEST(Program, TheInstalledGameFindsItsContentFromAnyFolder)
{
    const TemporaryFolder here;
    const VirtualDisplay display;
    // An assertion, as nothing below means anything without an installed copy.
    ASSERT_EQ(Shell(here, "cmake --install \"$BUILD\" --prefix \"$HERE\"/prefix").status, 0);

    // A second of play, ended as the system would end it. Every scene, shader and texture of the logo comes from the
    // installed folders.
    const std::string run =
        "cd / && timeout --preserve-status -s INT 3 \"$HERE\"/prefix/bin/tumbra2 --data \"$HERE\"/data </dev/null";
    // Run from the root folder, so content looked up relative to the current folder would not be
    // found. --preserve-status passes on the game's own status instead of timeout's 124, so 0
    // shows that it ended properly on the interrupt.
    Outcome outcome = Shell(here, run);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error"))) << outcome.output;

    // The installed copy is the one that is read, not the one in the source tree.
    here.Write("prefix/share/tumbra2/content/Scenes/0_Logo.json", R"({"objects": [{"behaviours": {"Nonsense": {}}}]})");
    // A game that read the source tree would still find the good logo scene there and end with 0.
    outcome = Shell(here, run);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("Nonsense"));
}

TEST(Program, AHiddenWindowRunsNoFramesAndTheGameResumesWhereItWas)
{
    using SteadyClock = std::chrono::steady_clock;
    constexpr auto Away = std::chrono::milliseconds(600);
    // Declared before the game, so it is destroyed after it and the window does not lose its
    // display early.
    const VirtualDisplay display;
    const TemporaryFolder folder;
    folder.Write("Scenes/Empty.json", R"({"objects": []})");
    Game game({.host = {.display = DisplayMode::Window, .size = {320, 200}, .dataFolder = folder.Path()},
               .content = {folder.Path()},
               .firstScene = "Empty"});
    Host& host = Host::Current();

    std::vector<SteadyClock::time_point> frames;
    float longestFrame = 0;
    std::thread system;
    // Called once a frame. It takes the real time and the length the game gives the frame, because
    // the test needs a long gap in the first and none in the second.
    Stage::Current().onLateUpdate.Add(&host, [&] {
        frames.push_back(SteadyClock::now());
        longestFrame = std::max(longestFrame, Time::UnscaledDeltaTime());
        // The loop occupies this thread, so another one hides the window and brings it back. Frame
        // 5 starts it, exactly once: assigning to a thread that is still joinable would end the
        // program.
        if (frames.size() == 5)
            system = std::thread([&] {
                // --sync waits until the window is really gone, so the 600 ms are counted from
                // then.
                EXPECT_EQ(std::system("xdotool search --name Tumbra2 windowunmap --sync"), 0);
                std::this_thread::sleep_for(Away);
                EXPECT_EQ(std::system("xdotool search --name Tumbra2 windowmap"), 0);
            });
        // Ten frames after the hiding began, so the run can end only if frames come again once the
        // window is back.
        if (frames.size() == 15)
            host.Quit();
    });
    RunOnRealClock(game);
    // A thread that is still joinable when destroyed ends the program, and its checks have to be
    // finished before the results are judged.
    system.join();

    SteadyClock::duration longestGap{};
    for (std::size_t frame = 1; frame < frames.size(); ++frame)
        longestGap = std::max(longestGap, frames[frame] - frames[frame - 1]);
    // Three quarters of 600 ms are 450 ms, which leaves room for a frame that ran shortly after
    // the window was hidden.
    EXPECT_GE(longestGap, Away * 3 / 4) << "No frame runs while the window is hidden";
    // Played, the time away would make one frame of 0.6 s; half of it leaves room for a busy machine.
    EXPECT_LT(longestFrame, std::chrono::duration<float>(Away).count() / 2) << "The time away is not played";
}

}  // namespace
}  // namespace Corvane::Tumbra2
