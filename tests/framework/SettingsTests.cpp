/*
 * Starts the game on a simulated device and checks how player settings are read, mended, applied
 * and written. The host and its storage folder outlive a game, so a test can put a settings file
 * there, launch, look at the manager, the log and the folder, then launch again as a restart.
 * Notices for the player wait in one shared queue, which each Take empties by one, so tests that
 * count them first drain it. Writes are expected at a launch, on an explicit save, on a pause and
 * on quitting. The last test leaves settings aside and follows a scene change that frees unused
 * resources.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "framework/Device.h"
#include "framework/LifeEvents.h"
#include "framework/Services.h"
#include "framework/files/FileNotices.h"
#include "framework/levels/LevelData.h"
#include "framework/scenes/CleanAssets.h"
#include "framework/settings/SettingsManager.h"
#include "support/FailingFiles.h"

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using namespace testing;
using enum TouchButtonType;

constexpr std::string_view SettingsFile = "UserData/settings.json";

class PlayerSettings : public Device {
protected:
    SettingsManager& Launch()
    {
        Device::Launch(R"({"behaviours": {"SettingsManager": {}}})");
        return *SettingsManager::Instance();
    }

    // The old game must be gone before the file is written, or its last save would replace the
    // text under test. The reference returned points into the manager of the new game, so it is
    // good only until the next launch or reset; copy the settings to keep them longer.
    SettingsJson& LaunchWith(std::string_view file)
    {
        game.reset();  // A game that quits writes its settings.
        host.data.Write(SettingsFile, file);
        return Launch().settingsJson;
    }
};

TEST_F(PlayerSettings, TheFirstStartWritesAndAppliesTheDefaults)
{
    // Starts away from the default, so that the 60 expected below proves that the launch set the
    // rate.
    host->targetFrameRate = 120;
    Launch();
    // ElementsAre allows no further line, so a start without a settings file must not log any
    // mended value.
    EXPECT_THAT(game->log.lines,
                ElementsAre(StartsWith("CreateFolder:"), "Turn on Input Update: True", "Set Language To: English"));
    const std::string file = File(SettingsFile).value();
    // The file opens with the UTF-8 byte order mark, EF BB BF, and is indented by two spaces. The
    // parse that follows gets the same string, so the parser must accept the mark.
    EXPECT_THAT(file, StartsWith("\xEF\xBB\xBF{\n  \"Version\": 0,\n"));
    EXPECT_EQ(Json::Parse(file).Text(),
              R"({"Version":0,"Graphics":{"Quality":2,"SSModel":1,"FPSLimit":2,"WeatherParticle":1},)"
              R"("Controls":{"PresetIndex":0,"ButtonMap1":null,"ButtonMap2":null,"ButtonMap3":null,)"
              R"("ButtonMap4":null,"ButtonMap5":null},"Audios":{"Master":100,"BGM":70,"SFX":100,"UI":100}})");
    EXPECT_EQ(host->targetFrameRate, 60);
    EXPECT_FLOAT_EQ(AudioMixer::Decibels("BGM"), -6);
}

TEST_F(PlayerSettings, ThePictureAndTheButtonsFollowOnlyInsideALevel)
{
    // Plays the part of a running level: it offers both services that the manager looks for and
    // counts how often the buttons are laid out.
    struct Level : Mortal, LifeEvents, TouchControls {
        int layouts = 0;
        void ApplyButtonMapToButtons() override { ++layouts; }
    };
    // Neither value is what the default settings give, 0.5 and Edges, so a launch that touched the
    // picture outside a level would show.
    RenderSettings::Current() = {1, Upscaling::Temporal};
    SettingsManager& manager = Launch();
    EXPECT_THAT(RenderSettings::Current(), FieldsAre(1, Upscaling::Temporal));

    Level level;
    Service<LifeEvents>::Provide(&level);
    Service<TouchControls>::Provide(&level);
    manager.settingsJson.Audios.SFX = 0;
    manager.ApplyAllSettings();
    EXPECT_THAT(RenderSettings::Current(), FieldsAre(0.5f, Upscaling::Edges));
    EXPECT_EQ(level.layouts, 1);
    // A volume of 0 becomes a finite -72 decibels, and the SFX setting reaches the 3DSFX group as
    // well.
    EXPECT_EQ(AudioMixer::Decibels("3DSFX"), -72);
    // Rates are chosen by index and 5 is the highest, as the mending of FPSLimit 6 shows. The
    // refused call must leave the rate in force as it was.
    EXPECT_THROW(manager.SetFrameRate(6), OutOfRangeError);
    EXPECT_EQ(host->targetFrameRate, 60);
}

TEST_F(PlayerSettings, LayoutsAndTheLanguageOutlastARestart)
{
    SettingsManager& manager = Launch();
    SettingsControl& controls = manager.settingsJson.Controls;
    // Index 7 is past the five layouts and still yields the default buttons. The offset of 140 is
    // stored as a share of the screen: 140 / 1920 is about 0.073, which puts x near 0.223, while
    // for y in the next check 140 / 1080 is about 0.130, which gives 0.430.
    EXPECT_EQ(controls.GetButtonMapByIndex(7).At(MoveRight).position, Float2(0.15f + 140.0f / 1920, 0.3f));
    EXPECT_EQ(controls.GetButtonMapByIndex(4).At(MoveForward).position, Float2(0.85f, 0.3f + 140.0f / 1080));
    // The lookup returns a reference into the settings, so this assignment changes the layout that
    // is saved below.
    controls.GetButtonMapByIndex(4).At(Overlook) = {1.3f, -45, {0.1f, 0.9f}};
    // Looking up other indices, even one out of range, must not fill the first layout, which stays
    // null in the file.
    EXPECT_FALSE(controls.ButtonMap1);
    const SettingsJson saved = manager.settingsJson;
    manager.SaveSettingsFile();
    // The language is kept in preferences.json and not in the settings record, so the copy taken
    // above still matches after this call.
    manager.SetLanguage(3);
    const Locale chosen = manager.locales[3];

    game.reset();
    host.Restart();
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, saved));
    EXPECT_THAT(game->log.lines, Contains("Set Language To: " + chosen.name));
}

TEST_F(PlayerSettings, AFileThatIsNoSettingsIsSetAsideBesideTheEarlierOnes)
{
    // Well-formed JSON, but two bytes over the largest size that is read, so its length alone
    // makes it bad.
    const std::string tooLarge = "{" + std::string(FileOperations::LargestFile, ' ') + "}";
    const std::string files[] = {"", "null", "{\"Audios\": ", "[1]", "\"Audios\"", tooLarge};
    std::vector<std::string> bad;
    for (const std::string& file : files) {
        // An empty file and a bare null count as no settings yet: the defaults apply without an
        // error, a notice or a copy set aside.
        const bool isBad = file != "" && file != "null";
        EXPECT_TRUE(RecordsEqual(LaunchWith(file), SettingsJson::GetDefault())) << file.substr(0, 30);
        EXPECT_THAT(game->log.errors, SizeIs(isBad));
        if (isBad)
            bad.push_back(file);
        // In every case the defaults are back on disk as soon as the game has started, before any
        // save is asked for.
        EXPECT_THAT(*File(SettingsFile), HasSubstr("\"BGM\": 70"));
        const std::optional<FileNotice> notice = FileNotices::Take();
        EXPECT_EQ(notice.has_value(), isBad) << "told once";
        if (notice)
            EXPECT_THAT(*notice, FieldsAre(FileNotice::Kind::SettingsReset, _, _,
                                           ElementsAre(StartsWith("settings.json.bad")), _));
        EXPECT_EQ(FileNotices::Take(), std::nullopt);
    }
    EXPECT_EQ(File("UserData/settings.json.bad"), bad[0]);
    // The first bad file takes the plain name and later ones count from 2, so bad[1], which is
    // [1], lies in settings.json.bad-2 and the oversized one in settings.json.bad-4. The folder is
    // not cleared between rounds, so a reused name would lose an earlier file.
    for (std::size_t index = 1; index < bad.size(); ++index)
        EXPECT_EQ(File(fmt::format("UserData/settings.json.bad-{}", index + 1)), bad[index]) << index;
}

TEST_F(PlayerSettings, GapsAndWildValuesAreMendedAndWrittenBack)
{
    SettingsJson& settings = LaunchWith(R"({"Later": 1, "Audios": null,
        "Graphics": {"Quality": 99, "SSModel": -1, "FPSLimit": 6, "WeatherParticle": 4},
        "Controls": {"PresetIndex": 5, "ButtonMap5": {
            "MoveLeft": {"scale": 2}, "MoveBack": null, "Overlook": {"scale": 1e99}, "12": {}}}})");
    // Each index goes to the nearer end of its own range: 99 to 4, -1 to 0, 6 to 5 and 4 to 3.
    EXPECT_THAT(settings.Graphics, FieldsAre(4, 0, 5, 3));
    EXPECT_THAT(settings.Audios, FieldsAre(100, 70, 100, 100));
    // PresetIndex 5 is one past the last layout and ends on ButtonMap5, as the scale of 2 on
    // MoveLeft shows below.
    const ButtonMap& layout = settings.Controls.GetCurrentButtonMap();
    EXPECT_THAT(layout, SizeIs(7));
    // A scale of 1e99 is too large for a float and falls back to the default 1; it is not cut to
    // the upper limit of 2 as a scale of 9 would be.
    for (const auto& [type, button] : layout)
        EXPECT_EQ(button.scale, type == MoveLeft ? 2 : 1);
    // The five indices and the button that cannot be shown; an absent one is no news.
    EXPECT_THAT(game->log.lines, Contains(HasSubstr("Graphics.Quality is 99")));
    EXPECT_EQ(std::ranges::count_if(game->log.lines, [](const std::string& line) { return line.starts_with("The "); }),
              6);

    // SFX is absent from a group that is present and reads as 0, whereas the null group above took
    // its defaults of 100, 70, 100 and 100.
    EXPECT_THAT(LaunchWith(R"({"Audios": {"Master": 900, "BGM": -3, "UI": 40}})").Audios, FieldsAre(100, 0, 0, 40));
    EXPECT_THAT(game->log.lines, Contains(HasSubstr("Audios.BGM is -3, outside 0 to 100, and becomes 0")));
    // A value out of range is mended with a log line only; it does not make the file count as bad.
    EXPECT_THAT(game->log.errors, IsEmpty());
    SettingsManager::Instance()->SaveSettingsFile();
    EXPECT_THAT(*File(SettingsFile), HasSubstr("\"Master\": 100"));
}

TEST_F(PlayerSettings, AValueOfTheWrongTypeGoesBackToItsOwnDefaultAndTheRestIsKept)
{
    // Seven things here cannot be read: Version, Quality, SSModel, the scale of MoveBack, the
    // position of Overlook, the button Jump and the whole of ButtonMap2. Each has readable
    // neighbours that must come through unchanged.
    const std::string file = R"({"Version": "seven",
        "Graphics": {"Quality": 2.5, "SSModel": "x", "FPSLimit": 4, "WeatherParticle": 3},
        "Controls": {"PresetIndex": 0, "ButtonMap1": {
            "MoveForward": {"scale": 1.5, "rotation": -30, "position": {"x": 0.8, "y": 0.4}},
            "MoveBack": {"scale": "big", "rotation": 10, "position": {"x": 0.7, "y": 0.2}},
            "Overlook": {"scale": 1, "position": 5}, "Jump": {"scale": 1}}, "ButtonMap2": [1]},
        "Audios": {"Master": 40, "BGM": 30, "SFX": 20, "UI": 10}})";
    const SettingsJson settings = LaunchWith(file);  // A copy: it outlives the game that read it.
    const ButtonMap defaults = SettingsControl::GetDefaultButtonMap();
    EXPECT_EQ(settings.Version, 0);
    EXPECT_THAT(settings.Graphics, FieldsAre(2, 1, 4, 3));
    EXPECT_THAT(settings.Audios, FieldsAre(40, 30, 20, 10));
    const ButtonMap& layout = *settings.Controls.ButtonMap1;
    EXPECT_THAT(layout.At(TouchButtonType::MoveForward), FieldsAre(1.5f, -30, Float2(0.8f, 0.4f)));
    // Defaults are taken member by member: the scale "big" becomes 1, while the rotation and
    // position beside it stay.
    EXPECT_THAT(layout.At(TouchButtonType::MoveBack), FieldsAre(1, 10, Float2(0.7f, 0.2f)));
    EXPECT_EQ(layout.At(TouchButtonType::Overlook).position, defaults.At(TouchButtonType::Overlook).position);
    EXPECT_THAT(layout, SizeIs(defaults.size())) << "the button of no kind is left out";
    EXPECT_TRUE(RecordsEqual(*settings.Controls.ButtonMap2, defaults));

    // One line a value; the file as it was is kept, the mended one written, and the player told once.
    EXPECT_EQ(std::ranges::count_if(
                  game->log.lines,
                  [](const std::string& line) { return line.find("which cannot be read") != std::string::npos; }),
              7);
    EXPECT_THAT(game->log.lines, Contains(HasSubstr("Graphics.Quality is 2.5, which cannot be read")));
    EXPECT_THAT(game->log.errors, ElementsAre(StartsWith("UserData/settings.json is not valid and is kept as")));
    EXPECT_EQ(File("UserData/settings.json.bad"), file);
    EXPECT_THAT(*File(SettingsFile), AllOf(HasSubstr("\"Master\": 40"), HasSubstr("\"Quality\": 2")));
    EXPECT_THAT(FileNotices::Take(),
                Optional(FieldsAre(FileNotice::Kind::SettingsReset, _, _, ElementsAre("settings.json.bad"), _)));
    EXPECT_EQ(FileNotices::Take(), std::nullopt);
    game.reset();
    host.Restart();
    // The mended file must read back without a complaint, or the player would be told again at
    // each start.
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, settings));
    EXPECT_EQ(FileNotices::Take(), std::nullopt);
}

TEST_F(PlayerSettings, AButtonTakesOnlyASizeTurnAndPlaceThatTheEditorGives)
{
    struct Case {
        std::string_view written;
        ButtonMapButtonData read;
        int lines;
    };
    // Scale is held to 0.5 to 2 and each coordinate to 0 to 1. A rotation beyond a full turn keeps
    // its remainder and its sign: 725 becomes 5 and -400 becomes -40, while -360 stays. The
    // smallest int, -2147483648, leaves -128. The last number counts the log lines, one for each
    // member changed, so the third case has four.
    const Case cases[] = {
        {R"("scale": 9, "rotation": 0, "position": {"x": 0.5, "y": 0.5})", {2, 0, {0.5f, 0.5f}}, 1},
        {R"("scale": 1000, "rotation": -360, "position": {"x": 0, "y": 1})", {2, -360, {0, 1}}, 1},
        {R"("scale": 0.1, "rotation": 725, "position": {"x": 1.5, "y": -0.2})", {0.5f, 5, {1, 0}}, 4},
        {R"("scale": -3, "rotation": -400, "position": {"x": 0.25, "y": 0.75})", {0.5f, -40, {0.25f, 0.75f}}, 2},
        {R"("scale": 0.5, "rotation": 90, "position": {"x": 0.1, "y": 0.9})", {0.5f, 90, {0.1f, 0.9f}}, 0},
        {R"("scale": 1, "rotation": -2147483648, "position": {"x": 0.1, "y": 0.9})", {1, -128, {0.1f, 0.9f}}, 1},
    };
    for (const auto& [written, read, lines] : cases) {
        SCOPED_TRACE(written);
        // The format turns each doubled brace into one, so the text of the case becomes the inside
        // of the MoveForward object.
        const SettingsJson& settings =
            LaunchWith(fmt::format(R"({{"Controls": {{"ButtonMap3": {{"MoveForward": {{{}}}}}}}}})", written));
        EXPECT_TRUE(RecordsEqual(settings.Controls.ButtonMap3->At(TouchButtonType::MoveForward), read));
        EXPECT_EQ(std::ranges::count_if(game->log.lines,
                                        [](const std::string& line) {
                                            return line.starts_with("The setting Controls.ButtonMap3.MoveForward.");
                                        }),
                  lines);
        EXPECT_THAT(game->log.errors, IsEmpty());
    }
}

TEST_F(PlayerSettings, AFailedSaveIsToldOnceAndTheSettingsAreWrittenAtTheNextChance)
{
    SettingsManager& manager = Launch();
    // Notices outlive a game, so any left from before must go or the first Take below could return
    // one of them.
    while (FileNotices::Take()) {
    }
    // Fails from the very first file step, and staysBroken keeps the later steps failing too.
    FailingFiles& files = FailingFiles::Install(host->storage, 0);
    files.staysBroken = true;
    files.error = EROFS;
    manager.settingsJson.Audios.BGM = 30;
    manager.SaveSettingsFile();
    manager.SaveSettingsFile();
    EXPECT_THAT(FileNotices::Take(), Optional(Field(&FileNotice::problem, WriteProblem::ReadOnly)));
    EXPECT_EQ(FileNotices::Take(), std::nullopt) << "once for the run of failures";
    EXPECT_THAT(game->log.errors, Each(StartsWith("Failed to save settings file: ")));
    // The failed saves must leave the earlier file whole, still with the default volume.
    EXPECT_THAT(*File(SettingsFile), HasSubstr("\"BGM\": 70"));

    MendFiles();
    game->stage.NotifyPause(true);
    EXPECT_THAT(*File(SettingsFile), HasSubstr("\"BGM\": 30")) << "written on going to the background";
    // Changed without a save, so the value can reach the disk only when the game quits.
    manager.settingsJson.Audios.BGM = 40;
    game.reset();
    EXPECT_THAT(*File(SettingsFile), HasSubstr("\"BGM\": 40")) << "and on quitting";
    EXPECT_EQ(FileNotices::Take(), std::nullopt);
}

TEST_F(PlayerSettings, AFirstStartThatCannotWriteTheDefaultsIsToldAndWritesThemWhenItCan)
{
    while (FileNotices::Take()) {
    }
    FailingFiles& files = FailingFiles::Install(host->storage, -1);
    files.failsClose = true;  // Reads go on: the folder is there, the disk full.
    files.error = ENOSPC;
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, SettingsJson::GetDefault()));
    EXPECT_THAT(FileNotices::Take(), Optional(Field(&FileNotice::kind, FileNotice::Kind::SettingsNotSaved)));
    EXPECT_EQ(File(SettingsFile), std::nullopt);

    MendFiles();
    game->stage.NotifyPause(true);
    EXPECT_TRUE(File(SettingsFile)) << "written on going to the background";
}

TEST_F(PlayerSettings, TheLanguageIsToldWhenItCannotBeKeptAndWrittenWhenItCan)
{
    // A folder that may not be written, with the settings already there: only the preferences fail at the start.
    host.data.Write(SettingsFile, SettingsJson::GetDefault().Text());
    while (FileNotices::Take()) {
    }
    FailingFiles& files = FailingFiles::Install(host->storage, -1);
    files.failsClose = true;
    files.error = EROFS;
    SettingsManager& manager = Launch();
    EXPECT_THAT(FileNotices::Take(),
                Optional(FieldsAre(FileNotice::Kind::SettingsNotSaved, WriteProblem::ReadOnly, _, _, _)));
    EXPECT_THAT(game->log.errors, Contains(StartsWith("Cannot save preferences.json")));

    // Another cause does not start a new run of failures, so the change from a read-only folder to
    // a full disk brings no second notice.
    files.error = ENOSPC;
    manager.SetLanguage(3);
    EXPECT_EQ(FileNotices::Take(), std::nullopt) << "once for the run of failures";
    const Locale chosen = manager.locales[3];
    MendFiles();
    game->stage.NotifyPause(true);
    EXPECT_THAT(File("preferences.json").value_or(""), HasSubstr(chosen.code)) << "written on going to the background";

    game.reset();
    host.Restart();
    Launch();
    EXPECT_THAT(game->log.lines, Contains("Set Language To: " + chosen.name));
    EXPECT_EQ(FileNotices::Take(), std::nullopt);
}

TEST_F(PlayerSettings, AFileThatCannotBeReadIsNotWrittenOverUnasked)
{
    // Version 7 differs from the default 0, so any write by the game would show in the text.
    host.data.Write(SettingsFile, R"({"Version": 7})");
    // Just the first file step fails, which is the read of the settings. The game then plays with
    // defaults that do not stand for the player's file, so neither the pause nor quitting may
    // write them.
    FailingFiles::Install(host->storage, 0);
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, SettingsJson::GetDefault()));
    MendFiles();
    game->stage.NotifyPause(true);
    game.reset();
    EXPECT_EQ(File(SettingsFile), R"({"Version": 7})");
}

TEST_F(Device, TheCleanUpSceneReleasesResourcesAndMovesOn)
{
    Launch("");
    game->content.Write("Scenes/Next.json", R"({"objects": []})");
    // A weak pointer watches the level without keeping it alive, so it expires once the resource
    // store lets go.
    const std::weak_ptr<LevelData> unused = Resources::Load<LevelData>("Levels/Level10");
    ASSERT_FALSE(unused.expired());
    CleanAssets::nextSceneName = "Next";
    Scenes::Load("1_CleanAssets");
    game->RunFrames(2);
    EXPECT_TRUE(unused.expired());
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Next"));
}

}  // namespace
}  // namespace Corvane::Tumbra2
