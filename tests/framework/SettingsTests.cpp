#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "framework/Device.h"
#include "framework/LifeEvents.h"
#include "framework/Services.h"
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

    SettingsJson& LaunchWith(std::string_view file)
    {
        host.data.Write(SettingsFile, file);
        return Launch().settingsJson;
    }
};

TEST_F(PlayerSettings, TheFirstStartWritesAndAppliesTheDefaults)
{
    host->targetFrameRate = 120;
    Launch();
    EXPECT_THAT(game->log.lines,
                ElementsAre(StartsWith("CreateFolder:"), "Turn on Input Update: True", "Set Language To: English"));
    const std::string file = File(SettingsFile).value();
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
    struct Level : Mortal, LifeEvents, TouchControls {
        int layouts = 0;
        void ApplyButtonMapToButtons() override { ++layouts; }
    };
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
    EXPECT_EQ(AudioMixer::Decibels("3DSFX"), -72);
    EXPECT_THROW(manager.SetFrameRate(6), OutOfRangeError);
    EXPECT_EQ(host->targetFrameRate, 60);
}

TEST_F(PlayerSettings, LayoutsAndTheLanguageOutlastARestart)
{
    SettingsManager& manager = Launch();
    SettingsControl& controls = manager.settingsJson.Controls;
    EXPECT_EQ(controls.GetButtonMapByIndex(7).At(MoveRight).position, Float2(0.15f + 140.0f / 1920, 0.3f));
    EXPECT_EQ(controls.GetButtonMapByIndex(4).At(MoveForward).position, Float2(0.85f, 0.3f + 140.0f / 1080));
    controls.GetButtonMapByIndex(4).At(Overlook) = {1.3f, -45, {0.1f, 0.9f}};
    EXPECT_FALSE(controls.ButtonMap1);
    const SettingsJson saved = manager.settingsJson;
    manager.SaveSettingsFile();
    manager.SetLanguage(3);
    const Locale chosen = manager.locales[3];

    game.reset();
    host.Restart();
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, saved));
    EXPECT_THAT(game->log.lines, Contains("Set Language To: " + chosen.name));
}

TEST_F(PlayerSettings, AFileThatIsNoSettingsIsSetAside)
{
    for (const std::string_view file : {"", "null", "{\"Audios\": ", "[1]", R"({"Audios": {"BGM": "loud"}})"}) {
        const bool isBad = file != "" && file != "null";
        EXPECT_TRUE(RecordsEqual(LaunchWith(file), SettingsJson::GetDefault())) << file;
        EXPECT_THAT(game->log.errors, SizeIs(isBad));
        EXPECT_EQ(File("UserData/settings.json.bad"), isBad ? std::optional(file) : std::nullopt);
        EXPECT_THAT(*File(SettingsFile), HasSubstr("\"BGM\": 70"));
    }
}

TEST_F(PlayerSettings, GapsAndWildValuesAreMended)
{
    SettingsJson& settings = LaunchWith(R"({"Later": 1, "Audios": null,
        "Graphics": {"Quality": 99, "SSModel": -1, "FPSLimit": 6, "WeatherParticle": 4},
        "Controls": {"PresetIndex": 5, "ButtonMap5": {
            "MoveLeft": {"scale": 2}, "MoveBack": null, "Overlook": {"scale": 1e99}, "12": {}}}})");
    EXPECT_THAT(settings.Graphics, FieldsAre(4, 0, 5, 3));
    EXPECT_THAT(settings.Audios, FieldsAre(100, 70, 100, 100));
    const ButtonMap& layout = settings.Controls.GetCurrentButtonMap();
    EXPECT_THAT(layout, SizeIs(7));
    for (const auto& [type, button] : layout)
        EXPECT_EQ(button.scale, type == MoveLeft ? 2 : 1);

    EXPECT_THAT(LaunchWith(R"({"Audios": {"Master": 900, "BGM": -3, "UI": 40}})").Audios, FieldsAre(100, 0, 0, 40));
    EXPECT_THAT(game->log.errors, IsEmpty());
}

TEST_F(PlayerSettings, FailingFilesAreLoggedAndLeftAlone)
{
    LaunchWith(R"({"Version": 7})");
    FailingFiles::Install(host->storage, 1);
    SettingsManager::Instance()->SaveSettingsFile();
    EXPECT_THAT(game->log.errors, ElementsAre(StartsWith("Failed to save settings file: ")));

    FailingFiles::Install(host->storage, 0);
    EXPECT_TRUE(RecordsEqual(Launch().settingsJson, SettingsJson::GetDefault()));
    EXPECT_EQ(File(SettingsFile), R"({"Version": 7})");
}

TEST_F(Device, TheCleanUpSceneReleasesResourcesAndMovesOn)
{
    Launch("");
    game->content.Write("Scenes/Next.json", R"({"objects": []})");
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
