/*
 * Edits one stored preset through seven on-screen buttons. `OpenPanel` lays the preset out on
 * them, and `ClosePanel` reads them back into the same slot if asked to save. In between the edits
 * live in the buttons, so closing without saving leaves the settings as they were. Changes of
 * selection pass through `UnSelectOthers`, which also keeps the side panel informed.
 */
#include "ui/settings/layout/ButtonMapSettingsUI.h"

#include "framework/settings/ButtonFit.h"
#include "framework/settings/SettingsManager.h"
#include "ui/settings/layout/MobileMapSettingsPanel.h"

namespace Corvane::Tumbra2 {

namespace {

// Returns a reference into the live settings, so assigning to it changes the preset in memory,
// though not yet in the file.
ButtonMap& StoredPreset(int index)
{
    return SettingsManager::Instance()->settingsJson.Controls.GetButtonMapByIndex(index);
}

}  // namespace

// The one table that ties keys to buttons; loading and reading back both walk it. Its order must
// be the same at every call, as `ApplyButtonMapToButtons` matches two walks by position.
std::array<ButtonMapSettingsUI::KeyedButton, 7> ButtonMapSettingsUI::Buttons() const
{
    using enum TouchButtonType;
    return {{{MoveForward, up},
             {MoveBack, down},
             {MoveLeft, left},
             {MoveRight, right},
             {ClockwiseRotate, clockwise},
             {AntiClockwiseRotate, antiClockwise},
             {Overlook, overlook}}};
}

void ButtonMapSettingsUI::OpenPanel(int presetIndex)
{
    Object().SetActive(true);
    // Kept so that `ClosePanel` writes to the preset that was opened.
    _presetIndex = presetIndex;
    ApplyButtonMapToButtons(StoredPreset(presetIndex));
    UnSelectOthers(nullptr);
}

void ButtonMapSettingsUI::ClosePanel(bool saveData) const
{
    UnSelectOthers(nullptr);
    if (saveData) {
        // Must precede the saving, or the file would get the old layout.
        OverwriteButtonMap(StoredPreset(_presetIndex));
        // At once: the game may be quit, or killed in the background, before the player leaves the settings.
        SettingsManager::Instance()->SaveSettingsFile();
    }
    Object().SetActive(false);
}

void ButtonMapSettingsUI::ResetAllButtons() const
{
    // Touches the buttons alone; the stored preset changes only with `ClosePanel(true)`.
    ApplyButtonMapToButtons(SettingsControl::GetDefaultButtonMap());
    UnSelectOthers(nullptr);
}

void ButtonMapSettingsUI::ApplyButtonMapToButtons(const ButtonMap& buttonMap) const
{
    const Vector2 surface = rectTrans->Size();
    std::vector<ButtonBox> boxes;
    for (const auto& [key, button] : Buttons()) {
        const ButtonMapButtonData& layout = buttonMap.At(key);
        button->SetButtonMapButtonData(layout);
        // Positions are stored as fractions of the surface: (0.5, 0.25) on 2000 by 1000 gives a
        // centre of (1000, 250). The last loop divides by the surface again.
        boxes.push_back({Vector2(layout.position) * surface,
                         HalfBoxOf(Rect::Of(*button).Size(), layout.scale, static_cast<float>(layout.rotation))});
    }
    // Fitted together in a single call, so all the boxes have to be gathered before any button is
    // moved.
    FitOnScreen(boxes, surface);
    // The boxes carry no key: the i-th belongs to the i-th button of the table.
    for (std::size_t i = 0; const auto& [key, button] : Buttons())
        button->SetElementCenterByPercent(boxes[i++].center / surface);
}

void ButtonMapSettingsUI::OverwriteButtonMap(ButtonMap& buttonMap) const
{
    buttonMap = GetNewButtonMap();
}

ButtonMap ButtonMapSettingsUI::GetNewButtonMap() const
{
    ButtonMap buttonMap;
    for (const auto& [key, button] : Buttons())
        buttonMap[key] = button->GetButtonMapButtonData();
    return buttonMap;
}

void ButtonMapSettingsUI::UnSelectOthers(ButtonMapSettingsUIButton* selected) const
{
    // Null matches no button, so all are unselected, and the panel below is told of null as well.
    for (const auto& [key, button] : Buttons())
        if (button.Get() != selected)
            button->UnSelect();
    settingsPanel->OnSelectButton(selected);
}

void ButtonMapSettingsUI::Describe(Contract<ButtonMapSettingsUI>& contract)
{
    contract.Member("rectTrans", &ButtonMapSettingsUI::rectTrans)
        .Member("settingsPanel", &ButtonMapSettingsUI::settingsPanel)
        .Member("up", &ButtonMapSettingsUI::up)
        .Member("down", &ButtonMapSettingsUI::down)
        .Member("left", &ButtonMapSettingsUI::left)
        .Member("right", &ButtonMapSettingsUI::right)
        .Member("clockwise", &ButtonMapSettingsUI::clockwise)
        .Member("antiClockwise", &ButtonMapSettingsUI::antiClockwise)
        .Member("overlook", &ButtonMapSettingsUI::overlook);
}

}  // namespace Corvane::Tumbra2
