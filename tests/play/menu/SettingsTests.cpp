#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "framework/settings/SettingsManager.h"
#include "play/menu/Menu.h"
#include "ui/settings/SettingsBindingWindow.h"

namespace Corvane::Tumbra2 {
namespace {

SettingsJson& Stored()
{
    return SettingsManager::Instance()->settingsJson;
}

TEST_F(Menu, AppliesEachSettingAtOnceAndKeepsItForTheNextRun)
{
    LogIn();
    Tap({"Settings", "Back", "Settings", "Quality4", "Upscaling0", "FrameRate0", "Weather3"});
    EXPECT_EQ(TimesLogged("Quality Changed: 4"), 1);
    EXPECT_FLOAT_EQ(RenderSettings::Current().renderScale, 0.85f);
    EXPECT_EQ(RenderSettings::Current().upscaling, Upscaling::Point);
    EXPECT_EQ(Host::Current().targetFrameRate, 30);

    // A tap in the middle of a slider sets 50 %, which is 10 dB down.
    Tap({"AudioTab"});
    const std::pair<std::string_view, std::string> groupOfSlider[] = {
        {"MasterSlider", "Master"}, {"MusicSlider", "BGM"}, {"EffectsSlider", "3DSFX"}, {"InterfaceSlider", "UI"}};
    for (const auto& [slider, group] : groupOfSlider) {
        EXPECT_GT(AudioMixer::Decibels(group), -9) << group;
        Tap({slider});
        EXPECT_FLOAT_EQ(AudioMixer::Decibels(group), -10) << group;
    }
    Tap({"Back"});

    Restart();
    EXPECT_EQ(Stored().Graphics.Quality, 4);
    EXPECT_EQ(Stored().Graphics.WeatherParticle, 3);
    EXPECT_EQ(Stored().Audios.BGM, 50);
}

TEST_F(Menu, PutsTheTouchButtonsWhereTheEditorSavedThem)
{
    LogIn({.host = {.size = {2000, 1000}}});
    Tap({"Settings", "ControlsTab", "Edit2"});
    Do("until visible OverlookCopy \n drag OverlookCopy 300 0");
    Tap({"Cancel", "Edit2"});
    EXPECT_NEAR(PlaceOf("OverlookCopy").x, 0.5f, 0.0001f);

    Do("drag OverlookCopy -200.6 100");
    Tap({"NudgeUp", "SizeSlider", "RotationSlider"});
    EXPECT_EQ(TextOf("Coordinates"), "X:  40.0   Y:  20.1");
    Tap({"Save", "Preset2", "Back"});
    const ButtonMapButtonData saved = Stored().Controls.GetButtonMapByIndex(1).At(TouchButtonType::Overlook);
    EXPECT_FLOAT_EQ(saved.scale, 1.25f);
    EXPECT_EQ(saved.rotation, -180);

    Tap({"Play", "Level1"});
    Do("until state EnableTimer");
    EXPECT_LT(glm::distance(PlaceOf("Overlook"), Vector2(0.4f, 0.201f)), 0.0005f);

    // Over a level the same pages work, without the save codes.
    for (int entry = 0; entry < 2; ++entry) {
        Tap({"Pause", "Settings", "AudioTab"});
        EXPECT_FALSE(Shows("CodeTab"));
        Tap({"ControlsTab", "Edit2", "Reset", "Save", "Back", "Resume"});
        Do("until visible Overlook");
        EXPECT_LT(glm::distance(PlaceOf("Overlook"), Vector2(0.5f, 0.3f)), 0.0005f);
    }
}

TEST_F(Menu, CapturesAKeyOnlyAfterAMoment)
{
    LogIn();
    auto& binding = Scenes::FindObject("Notice")->Add<Settings::SettingsBindingWindow>();
    binding.modalWindowManager = binding.Object().Find<ModalWindowManager>();
    const std::pair<std::string_view, std::vector<KeyCode>> cases[] = {
        {"K", {KeyCode::K}}, {"Enter", {KeyCode::None}}, {"Escape", {}}};
    for (const auto& [key, expected] : cases) {
        std::vector<KeyCode> answers;
        binding.OpenBindingWindow({}, [&](KeyCode answer) { answers.push_back(answer); });
        Do(fmt::format("key J \n frames 30 \n key {} \n frames 30", key));
        EXPECT_EQ(answers, expected) << key;
        EXPECT_FALSE(binding.modalWindowManager->IsOn());
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
