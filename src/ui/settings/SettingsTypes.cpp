/*
 * Enters the behaviours of the settings screen, its code windows and its touch layout editor in
 * the registry that the caller passes in.
 */
#include "ui/settings/SettingsTypes.h"

#include "ui/settings/SettingsBindingWindow.h"
#include "ui/settings/SettingsContent.h"
#include "ui/settings/SettingsHooks.h"
#include "ui/settings/SettingsLists.h"
#include "ui/settings/codes/CodeWindows.h"
#include "ui/settings/layout/ButtonMapSettingsUI.h"
#include "ui/settings/layout/MobileMapSettingsPanel.h"

namespace Corvane::Tumbra2 {

// A new concrete behaviour needs its own line here and its header above. The bases
// `SettingsUIItem` and `CodeWindow` are left out, as only their derived classes are registered.
// The layout editor's types live in the outer namespace and so go without `Settings::`.
void AddSettingsTypes(BehaviourTypes& types)
{
    types.Add<ButtonMapSettingsUI>();
    types.Add<ButtonMapSettingsUIButton>();
    types.Add<MobileMapSettingsPanel>();
    types.Add<Settings::AudioSlider>();
    types.Add<Settings::AutoScrollList>();
    types.Add<Settings::FrameRateManager>();
    types.Add<Settings::FullscreenSelector>();
    types.Add<Settings::GetCodeWindow>();
    types.Add<Settings::LanguageSelector>();
    types.Add<Settings::ResolutionSelector>();
    types.Add<Settings::SaveSettings>();
    types.Add<Settings::ScreenFxSlider>();
    types.Add<Settings::SetCodeWindow>();
    types.Add<Settings::SettingsBindingWindow>();
    types.Add<Settings::SettingsContent>();
    types.Add<Settings::SettingsUI>();
    types.Add<Settings::SettingsUIItemPresetEdit>();
    types.Add<Settings::SettingsUIItemSlider>();
    types.Add<Settings::SettingsUIItemSwitch>();
    types.Add<Settings::SortNavigation>();
}

}  // namespace Corvane::Tumbra2
