#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/pointers/HitTest.h"
#include "framework/settings/SettingsManager.h"
#include "play/menu/Menu.h"
#include "ui/settings/SettingsBindingWindow.h"
#include "ui/settings/layout/ButtonMapSettingsUI.h"
#include "ui/settings/layout/MobileMapSettingsPanel.h"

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

/// In pixels: the box around a widget as it shows, turned and scaled.
Area AreaOf(std::string_view name)
{
    return FindShownWidget(name).value().area;
}

bool IsWithin(const Area& inner, const Area& outer)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Whether a finger anywhere on it, not only in its middle, reaches it. Its corners are rounded off.
bool AnswersAllOver(std::string_view name)
{
    const SurveyedWidget widget = FindShownWidget(name).value();
    const Area inside = widget.area.Part({{0.15f, 0.15f}, {0.85f, 0.85f}});
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1), Vector2(0.5f)}) {
        SceneObject* hit = HitTest(inside.At(corner));
        while (hit && hit != widget.object.Get())
            hit = hit->Parent();
        if (!hit)
            return false;
    }
    return true;
}

TEST_F(Menu, KeepsEachEditedButtonWhollyOnTheScreenAndOffTheEditorsTools)
{
    LogIn();
    // A layout saved by an older editor with a button three quarters off the screen is shown wholly on it, in the
    // corner, as a level shows it: the button is 140 units across on a screen of 1920 by 1080. What is stored changes
    // only with Save.
    Stored().Controls.GetButtonMapByIndex(0)[TouchButtonType::Overlook].position = {1, 0};
    Tap({"Settings", "ControlsTab", "Edit1"});
    Do("until visible OverlookCopy");
    EXPECT_LT(glm::distance(PlaceOf("OverlookCopy"), Vector2(1 - 70.0f / 1920, 70.0f / 1080)), 0.0005f);
    Tap({"Reset"});
    EXPECT_EQ(Stored().Controls.GetButtonMapByIndex(0).At(TouchButtonType::Overlook).position, Float2(1, 0));

    const ScreenSize shapes[] = {{1920, 1080}, {2200, 900}, {1440, 1080}};  // 16:9, the widest, the tallest
    for (const ScreenSize shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        Host::Current().Resize(shape);
        if (!Shows("Tools"))  // Save closed it; the first time it is still open, over the page.
            Tap({"Edit1"});
        Tap({"Reset"});
        const Area screen = Canvas::Screen();
        const auto dragFar = [&](std::string_view name, Vector2 screens) {  // Right and down.
            Do(fmt::format("drag {} {} {}", name, screens.x * shape.width, screens.y * shape.height));
            const Area area = AreaOf(name);
            EXPECT_TRUE(IsWithin(area, screen)) << name;
            // It went as far as it could: against the edges it was dragged beyond, to within the snapping.
            constexpr float Near = 3;  // Pixels.
            EXPECT_TRUE(screens.x >= 0 || area.min.x < screen.min.x + Near) << name;
            EXPECT_TRUE(screens.x <= 0 || area.max.x > screen.max.x - Near) << name;
            EXPECT_TRUE(screens.y <= 0 || area.min.y < screen.min.y + Near) << name;
            EXPECT_TRUE(screens.y >= 0 || area.max.y > screen.max.y - Near) << name;
        };
        dragFar("UpCopy", {0, -3});
        dragFar("LeftCopy", {-3, 0});
        dragFar("RightCopy", {3, 0});
        dragFar("ClockwiseCopy", {3, -3});
        dragFar("DownCopy", {0, 3});

        // Made as large as it goes and turned by 45 degrees, the selected one needs more room, and moves for it.
        const MobileMapSettingsPanel& panel = *ButtonMapSettingsUI::Instance()->settingsPanel;
        const float track = Rect::Of(Require(panel.rotationSlider->handle->Object().Parent())).ScreenArea().Size().x;
        Do(fmt::format("drag SizeSlider {} 0 \n drag RotationSlider {} 0", shape.width, -track * 135 / 360));
        EXPECT_EQ(panel.scaleSliderText->text, "200%");
        EXPECT_EQ(panel.rotationSliderText->text, "45°");
        EXPECT_TRUE(IsWithin(AreaOf("DownCopy"), screen));
        dragFar("DownCopy", {3, 3});

        // Dropped on the tools, a button is put beside them, and every part of Reset and Save can still be tapped.
        const auto dropOn = [&](std::string_view name, std::string_view onto) {
            const Vector2 by = AreaOf(onto).Center() - AreaOf(name).Center();
            Do(fmt::format("drag {} {} {}", name, by.x, -by.y));
        };
        dropOn("ClockwiseCopy", "Save");
        dropOn("AntiClockwiseCopy", "Reset");
        dropOn("OverlookCopy", "Save");
        dropOn("DownCopy", "Cancel");
        for (const std::string_view copy :
             {"UpCopy", "DownCopy", "LeftCopy", "RightCopy", "ClockwiseCopy", "AntiClockwiseCopy", "OverlookCopy"}) {
            EXPECT_TRUE(AreaOf(copy).Overlap(AreaOf("Tools")).IsEmpty()) << copy;
            EXPECT_TRUE(IsWithin(AreaOf(copy), screen)) << copy;
        }
        EXPECT_TRUE(AnswersAllOver("Reset"));
        EXPECT_TRUE(AnswersAllOver("Save"));

        const Vector2 clockwise = PlaceOf("ClockwiseCopy");
        Tap({"Save"});
        EXPECT_FALSE(Shows("Tools"));
        const Vector2 saved = Stored().Controls.GetButtonMapByIndex(0).At(TouchButtonType::ClockwiseRotate).position;
        EXPECT_LT(glm::distance(saved, clockwise), 0.0005f);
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
