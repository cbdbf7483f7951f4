#pragma once

#include "framework/Singleton.h"
#include "ui/settings/layout/ButtonMapSettingsUIButton.h"

namespace Corvane::Tumbra2 {

class MobileMapSettingsPanel;

/// The editor in which the player lays out the touch buttons of one preset. It is authored active, so that it can be
/// found, and hides itself when it starts.
class ButtonMapSettingsUI final : public Singleton<ButtonMapSettingsUI>, public PressListener {
public:
    Ref<Rect> rectTrans;  ///< The surface, which stands for the screen.
    Ref<MobileMapSettingsPanel> settingsPanel;
    Ref<ButtonMapSettingsUIButton> up, down, left, right, clockwise, antiClockwise, overlook;

    static void Describe(Contract<ButtonMapSettingsUI>& contract);

    void OpenPanel(int presetIndex);
    /// Saving stores the preset and writes the settings file.
    void ClosePanel(bool saveData) const;
    void ResetAllButtons() const;

    /// Fitted to the screen as the level's buttons are, so that what the player edits is what the level shows.
    void ApplyButtonMapToButtons(const ButtonMap& buttonMap) const;
    void OverwriteButtonMap(ButtonMap& buttonMap) const;
    ButtonMap GetNewButtonMap() const;

    /// Null selects nothing.
    void UnSelectOthers(ButtonMapSettingsUIButton* selected) const;

private:
    struct KeyedButton {
        TouchButtonType key;
        Ref<ButtonMapSettingsUIButton> button;
    };

    void Start() override { Object().SetActive(false); }
    void OnPointerClick(const Pointer&) override { UnSelectOthers(nullptr); }
    std::array<KeyedButton, 7> Buttons() const;

    int _presetIndex = 0;
};

}  // namespace Corvane::Tumbra2
