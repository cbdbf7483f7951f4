#pragma once

#include "ui/framework/panels/PanelUIManager.h"

namespace Corvane::Tumbra2::Settings {

class SettingsContent;

/// The settings as one panel among others, in the main menu and over a paused level.
class SettingsUI final : public Behaviour {
public:
    Ref<SettingsContent> settingsContent;
    Ref<PanelUIManager> mainContentPanel;
    int backPanelIndex = 0;

    static void Describe(Contract<SettingsUI>& contract);

    void OnEnterPage();
    /// Applies and saves all the settings on the way.
    void BackToMainPanel();
};

}  // namespace Corvane::Tumbra2::Settings
