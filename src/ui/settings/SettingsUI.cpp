/*
 * Passes the entry of the panel on to `SettingsContent`, and on the way back settles the settings
 * before another panel opens.
 */
#include "ui/settings/SettingsUI.h"

#include "framework/settings/SettingsManager.h"
#include "ui/settings/SettingsContent.h"

namespace Corvane::Tumbra2::Settings {

void SettingsUI::OnEnterPage()
{
    settingsContent->OnEnterPage(*this);
}

void SettingsUI::BackToMainPanel()
{
    // Needed although most rows apply at once: the touch preset's row does nothing when changed
    // and relies on this call.
    SettingsManager::Instance()->ApplyAllSettings();
    SettingsManager::Instance()->SaveSettingsFile();
    mainContentPanel->OpenPanelByIndex(backPanelIndex);
}

void SettingsUI::Describe(Contract<SettingsUI>& contract)
{
    contract.Member("settingsContent", &SettingsUI::settingsContent)
        .Member("mainContentPanel", &SettingsUI::mainContentPanel)
        .Member("backPanelIndex", &SettingsUI::backPanelIndex)
        .Action("OnEnterPage", &SettingsUI::OnEnterPage)
        .Action("BackToMainPanel", &SettingsUI::BackToMainPanel);
}

}  // namespace Corvane::Tumbra2::Settings
