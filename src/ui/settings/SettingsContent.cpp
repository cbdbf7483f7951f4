/*
 * Fills the settings screen each time it is entered: picks the tabs on offer, wires their clicks
 * and loads every bound row from the manager's `settingsJson`. From then on a row's change goes
 * through the lambda made in `Bind`, which stores the number and then applies it. The settings
 * file is not written here; `BackToMainPanel` hands over to `SettingsUI`, which does that. Entry
 * runs again and again on the same objects, so click handlers are removed before they are added.
 */
#include "ui/settings/SettingsContent.h"

#include "framework/settings/SettingsManager.h"
#include "gameplay/LevelManager.h"

namespace Corvane::Tumbra2::Settings {

namespace {

// Counts from zero, so it means the fourth entry of `panelButtons`, and has to follow if the
// authored order changes.
constexpr int CodeTab = 3;

bool IsInLevel()
{
    return static_cast<bool>(LevelManager::Instance());
}

// The manager must exist before a row is bound or changed. `Bind` asks for it anew at each change
// and keeps no reference.
SettingsManager& Manager()
{
    return *SettingsManager::Instance();
}

/// Makes the row edit one value of the settings, and `apply` each change.
template <class Section, class Apply>
void Bind(SettingsUIItem& row, Section SettingsJson::* section, int Section::* value, Apply apply)
{
    // Captures by copy, since the row keeps the lambda long after this call. Bound to `FPSLimit`,
    // a choice of 2 writes 2 to `Graphics.FPSLimit` and calls `SetFrameRate(2)`.
    row.Init(Manager().settingsJson.*section.*value, [=](int chosen) {
        // Stored before it is applied: an applier such as `mix` passes no number on, so the
        // manager has to find it in the settings.
        Manager().settingsJson.*section.*value = chosen;
        std::invoke(apply, Manager(), chosen);
    });
}

}  // namespace

void SettingsContent::OnEnterPage(SettingsUI& settingsUI)
{
    _settingsUI = &settingsUI;
    // A fresh copy, so that the erasing below leaves `panelButtons` whole for the next entry.
    _tabs = panelButtons;
    if (IsInLevel()) {
        for (const Ref<SceneObject>& hidden : inGameHideGos)
            hidden->SetActive(false);
        // Of four tabs the last goes; with three, nothing may be erased. Positions in `_tabs`
        // serve as page indices, so the code tab has to stay the last one.
        if (std::ssize(_tabs) > CodeTab)
            _tabs.erase(_tabs.begin() + CodeTab);
    }
    // Comes before `DeselectUnactivated`, which reads the current page's index.
    tabPages->OpenPanelByIndex(0, true);
    WireTabs();
    InitValues();
    DeselectUnactivated();
}

void SettingsContent::WireTabs()
{
    for (int index = 0; const auto& tab : _tabs) {
        // Without this a second entry would leave two handlers, and one click would open the page
        // twice.
        tab->onClickEvent.Remove(this);
        // Each handler keeps its own number (0, 1, 2) while the loop's counter moves on.
        tab->onClickEvent.Add(this, [this, index = index++] { OpenTab(index); });
    }
}

void SettingsContent::OpenTab(int index) const
{
    tabPages->OpenPanelByIndex(index);
    DeselectUnactivated();
}

void SettingsContent::DeselectUnactivated() const
{
    // With page 1 open, three tabs are set to off, on, off.
    for (int index = 0; const auto& tab : _tabs)
        tab->SetSwitchIsOn(index++ == tabPages->currentPanelIndex);
}

void SettingsContent::InitValues()
{
    constexpr auto Graphics = &SettingsJson::Graphics;
    Bind(*graphicsQuality, Graphics, &SettingsGraphic::Quality, &SettingsManager::SetResolutionRate);
    Bind(*fpsLimit, Graphics, &SettingsGraphic::FPSLimit, &SettingsManager::SetFrameRate);
    Bind(*weatherParticle, Graphics, &SettingsGraphic::WeatherParticle, &SettingsManager::SetWeatherParticle);
    // The third kind of upscaling can only be asked for in the settings file.
    Bind(*ssModel, Graphics, &SettingsGraphic::SSModel, [](SettingsManager& manager, int chosen) {
        // `Bind` has already stored the raw choice; this narrows it to 0 or 1 before it is
        // applied. A 2 from the file stays until the player changes the row.
        manager.settingsJson.Graphics.SSModel = chosen > 0 ? 1 : 0;
        manager.SetSSModel(manager.settingsJson.Graphics.SSModel);
    });

    // The touch buttons follow when the player leaves the screen.
    Bind(*preset, &SettingsJson::Controls, &SettingsControl::PresetIndex, [](SettingsManager&, int) {});
    // These rows show no number and ignore the 0. The call is there to wire their buttons.
    for (const auto& edit : presetEdits)
        edit->Init(0);

    const auto mix = [](SettingsManager& manager, int) { manager.SetAudioMixer(); };
    Bind(*master, &SettingsJson::Audios, &SettingsAudio::Master, mix);
    Bind(*bgm, &SettingsJson::Audios, &SettingsAudio::BGM, mix);
    Bind(*sfx, &SettingsJson::Audios, &SettingsAudio::SFX, mix);
    Bind(*sfxUi, &SettingsJson::Audios, &SettingsAudio::UI, mix);

    // In a level the code tab is not on offer, so its windows need no wiring.
    if (!IsInLevel()) {
        WireWindow(*getCodeButton, getCodeWindow);
        WireWindow(*setCodeButton, setCodeWindow);
    }
}

void SettingsContent::WireWindow(MobileButton& button, Ref<ModalWindowManager> window)
{
    button.onClickEvent.Remove(this);
    button.onClickEvent.Add(this, [window] { window->OpenOverCurrentPage(); });
}

void SettingsContent::Describe(Contract<SettingsContent>& contract)
{
    contract.Member("tabPages", &SettingsContent::tabPages)
        .Member("panelButtons", &SettingsContent::panelButtons)
        .Member("graphicsQuality", &SettingsContent::graphicsQuality)
        .Member("ssModel", &SettingsContent::ssModel)
        .Member("fpsLimit", &SettingsContent::fpsLimit)
        .Member("weatherParticle", &SettingsContent::weatherParticle)
        .Member("preset", &SettingsContent::preset)
        .Member("presetEdits", &SettingsContent::presetEdits)
        .Member("master", &SettingsContent::master)
        .Member("bgm", &SettingsContent::bgm)
        .Member("sfx", &SettingsContent::sfx)
        .Member("sfxUi", &SettingsContent::sfxUi)
        .Member("getCodeButton", &SettingsContent::getCodeButton)
        .Member("setCodeButton", &SettingsContent::setCodeButton)
        .Member("getCodeWindow", &SettingsContent::getCodeWindow)
        .Member("setCodeWindow", &SettingsContent::setCodeWindow)
        .Member("inGameHideGos", &SettingsContent::inGameHideGos)
        .Action("BackToMainPanel", &SettingsContent::BackToMainPanel);
}

}  // namespace Corvane::Tumbra2::Settings
