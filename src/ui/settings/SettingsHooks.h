#pragma once

// Small behaviours through which authored controls reach the settings.

#include "engine/widgets/controls/OptionSelector.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2::Settings {

class SettingsContent;

/// Sets the mixer's volumes, in percent, without changing the settings.
class AudioSlider final : public Behaviour {
public:
    static void Describe(Contract<AudioSlider>& contract);

    void SetMaster(float percent);
    void SetBGM(float percent);
    void SetUI(float percent);
    void SetSFX(float percent);
};

/// An `OptionSelector` beside it offers the game's languages, each by its own name.
class LanguageSelector final : public Behaviour {
public:
    Ref<SettingsContent> settingsContent;

    static void Describe(Contract<LanguageSelector>& contract);

    /// Hides the settings for a frame, so that they come back in the new language.
    Task<> SetLanguage(int index);

private:
    void OnEnable() override;
};

class SaveSettings final : public Behaviour {
public:
    static void Describe(Contract<SaveSettings>& contract) { contract.Action("Save", &SaveSettings::Save); }

    void Save();
};

// A phone has one screen mode and one resolution, and the picture's effects are fixed: controls that are bound to
// the following have no effect.

class FrameRateManager final : public Singleton<FrameRateManager> {};

class FullscreenSelector final : public Behaviour {
public:
    static void Describe(Contract<FullscreenSelector>& contract);

    void OnFullscreenChanged(int) {}
};

class ResolutionSelector final : public Behaviour {
public:
    Ref<OptionSelector> resolutionSelector;

    static void Describe(Contract<ResolutionSelector>& contract);

    void OnResolutionChanged(int) {}
};

class ScreenFxSlider final : public Behaviour {
public:
    static void Describe(Contract<ScreenFxSlider>& contract);

    void SetBloom(float) {}
    void SetChromaticAberration(float) {}
    void SetLensFlare(float) {}
    void SetVignette(float) {}
};

}  // namespace Corvane::Tumbra2::Settings
