#pragma once

#include "ui/framework/navigation/ModalWindowManager.h"
#include "ui/settings/SettingsUI.h"
#include "ui/settings/SettingsUIItem.h"

namespace Corvane::Tumbra2::Settings {

/// The tabs and rows of the settings. A row changes the settings at once; there is no cancelling.
class SettingsContent final : public Behaviour {
public:
    Ref<PanelUIManager> tabPages;
    std::vector<Ref<MobileButtonSwitch>> panelButtons;  ///< One for each page. The fourth is the save codes'.
    Ref<SettingsUIItemSwitch> graphicsQuality, ssModel, fpsLimit, weatherParticle, preset;
    std::vector<Ref<SettingsUIItemPresetEdit>> presetEdits;
    Ref<SettingsUIItemSlider> master, bgm, sfx, sfxUi;
    Ref<MobileButton> getCodeButton, setCodeButton;
    Ref<ModalWindowManager> getCodeWindow, setCodeWindow;
    std::vector<Ref<SceneObject>> inGameHideGos;

    static void Describe(Contract<SettingsContent>& contract);

    void OnEnterPage(SettingsUI& settingsUI);
    void BackToMainPanel() { _settingsUI->BackToMainPanel(); }
    void DeselectUnactivated() const;
    void InitValues();

private:
    void WireTabs();
    void OpenTab(int index) const;
    void WireWindow(MobileButton& button, Ref<ModalWindowManager> window);

    Ref<SettingsUI> _settingsUI;
    std::vector<Ref<MobileButtonSwitch>> _tabs;  ///< Those on offer.
};

}  // namespace Corvane::Tumbra2::Settings
