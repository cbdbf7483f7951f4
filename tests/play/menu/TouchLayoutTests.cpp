#include "framework/settings/SettingsManager.h"
#include "play/DriverProcess.h"
#include "play/menu/Menu.h"

namespace Corvane::Tumbra2 {
namespace {

const ButtonMap& StoredLayout()
{
    return SettingsManager::Instance()->settingsJson.Controls.GetButtonMapByIndex(0);
}

TEST_F(Menu, ALayoutMadeOnATallScreenOutlastsAKillAndFitsEveryScreen)
{
    {
        // The player lays the buttons out for a tall window: the steering against its top and bottom edges, the camera
        // buttons nearer each other than a wide screen has room for.
        DriverProcess tall({"--no-draw", "--size", "720x1280", "--data", data.Path().string()});
        for (const std::string name : {"NoticeClose", "Login", "Settings", "ControlsTab", "Edit1"}) {
            tall.Do("until visible " + name);
            tall.Do("tap " + name);
        }
        tall.Do("until visible UpCopy");
        for (const std::string_view drag : {"UpCopy 0 -3000", "DownCopy 0 3000", "LeftCopy 0 1000", "RightCopy 0 1000",
                                            "ClockwiseCopy 0 -65", "AntiClockwiseCopy 0 65", "OverlookCopy 86 0"})
            tall.Do("drag " + std::string(drag));
        tall.Do("tap Save");
        EXPECT_EQ(tall.Do("state").At("errors").AsInteger(), 0);
        tall.Kill();
    }

    Start({.host = {.size = {1920, 1080}}});
    Do("until visible Play");
    // On the tall screen the canvas is 1920 by 3413 units, and Up, 220 across, lies against its top.
    const ButtonMap stored = StoredLayout();
    EXPECT_NEAR(stored.At(TouchButtonType::MoveForward).position.y, 1 - 110 / 3413.3f, 0.0015f);
    EXPECT_NEAR(stored.At(TouchButtonType::MoveBack).position.y, 110 / 3413.3f, 0.0015f);

    Tap({"Play", "Level1"});
    Do("until state EnableTimer");
    const ScreenSize shapes[] = {{1920, 1080}, {2560, 1080}, {1280, 720}};
    const std::string_view buttons[] = {"Up", "Down", "Left", "Right", "Clockwise", "AntiClockwise", "Overlook"};
    for (const ScreenSize shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        Host::Current().Resize(shape);
        Do("frames 2");
        constexpr float Rounding = 0.01f;  // Pixels: a button against an edge may end a hair beyond it.
        const Area screen = Canvas::Screen().Inside({-Rounding, -Rounding, -Rounding, -Rounding});
        for (const std::string_view button : buttons) {
            const Area area = FindShownWidget(button).value().area;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(area.min, screen.min)) &&
                        glm::all(glm::lessThanEqual(area.max, screen.max)))
                << button;
            for (const std::string_view other : buttons)
                EXPECT_TRUE(other == button || !area.Contains(FindShownWidget(other).value().area.Center()))
                    << button << " covers the middle of " << other;
        }
    }
    for (const auto& [type, button] : stored)  // Fitted as it is shown, but kept as the player made it.
        EXPECT_EQ(StoredLayout().At(type).position, button.position);
}

}  // namespace
}  // namespace Corvane::Tumbra2
