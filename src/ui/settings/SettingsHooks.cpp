/*
 * Passes calls from authored controls on to `SettingsManager`, under the names that each
 * `Describe` publishes. Volumes go straight to the mixer's channels, while the language and the
 * saving go through the manager's own calls. `LanguageSelector` also fills its list of options
 * whenever it is enabled, and the index it later receives is a position in that list.
 */
#include "ui/settings/SettingsHooks.h"

#include "framework/settings/SettingsManager.h"
#include "ui/settings/SettingsContent.h"

namespace Corvane::Tumbra2::Settings {

namespace {

// The mixer is given whole percents: 49.6 is sent as 50.
void SetVolume(const std::string& mixerName, float percent)
{
    SettingsManager::Instance()->SetAudioMixer(mixerName, RoundToInt(percent));
}

}  // namespace

void AudioSlider::SetMaster(float percent)
{
    SetVolume("Master", percent);
}

void AudioSlider::SetBGM(float percent)
{
    SetVolume("BGM", percent);
}

void AudioSlider::SetUI(float percent)
{
    SetVolume("UI", percent);
}

void AudioSlider::SetSFX(float percent)
{
    // Effects are split over two channels. Both need the same value, or part of the sounds would
    // keep the old volume.
    SetVolume("2DSFX", percent);
    SetVolume("3DSFX", percent);
}

void AudioSlider::Describe(Contract<AudioSlider>& contract)
{
    // The names are plain strings which the compiler does not check, so renaming a method does not
    // rename its action.
    contract.Action("SetMaster", &AudioSlider::SetMaster)
        .Action("SetBGM", &AudioSlider::SetBGM)
        .Action("SetUI", &AudioSlider::SetUI)
        .Action("SetSFX", &AudioSlider::SetSFX);
}

void LanguageSelector::OnEnable()
{
    OptionSelector* selector = Object().Find<OptionSelector>();
    if (!selector)
        return;
    // `OnEnable` can run many times, and without clearing the languages would pile up.
    selector->options.clear();
    for (const Locale& locale : Localization::Locales()) {
        // The size before the push is the place this locale is about to take: for the second one
        // it is 1. If no locale matches, the index stays as it was.
        if (locale == Localization::Selected())
            selector->index = static_cast<int>(selector->options.size());
        selector->options.push_back(locale.name);
    }
}

Task<> LanguageSelector::SetLanguage(int index)
{
    // Changed before the settings are hidden and shown, so that whatever runs when they return
    // finds the new language.
    SettingsManager::Instance()->SetLanguage(index);
    settingsContent->Object().SetActive(false);
    co_await Wait::NextFrame();
    settingsContent->Object().SetActive(true);
}

void LanguageSelector::Describe(Contract<LanguageSelector>& contract)
{
    contract.Member("settingsContent", &LanguageSelector::settingsContent)
        .Action("SetLanguage", &LanguageSelector::SetLanguage);
}

// Writes the file without applying anything, unlike `SettingsUI::BackToMainPanel`, which does
// both.
void SaveSettings::Save()
{
    SettingsManager::Instance()->SaveSettingsFile();
}

void FullscreenSelector::Describe(Contract<FullscreenSelector>& contract)
{
    contract.Action("OnFullscreenChanged", &FullscreenSelector::OnFullscreenChanged);
}

void ResolutionSelector::Describe(Contract<ResolutionSelector>& contract)
{
    contract.Member("resolutionSelector", &ResolutionSelector::resolutionSelector)
        .Action("OnResolutionChanged", &ResolutionSelector::OnResolutionChanged);
}

void ScreenFxSlider::Describe(Contract<ScreenFxSlider>& contract)
{
    contract.Action("SetBloom", &ScreenFxSlider::SetBloom)
        .Action("SetChromaticAberration", &ScreenFxSlider::SetChromaticAberration)
        .Action("SetLensFlare", &ScreenFxSlider::SetLensFlare)
        .Action("SetVignette", &ScreenFxSlider::SetVignette);
}

}  // namespace Corvane::Tumbra2::Settings
