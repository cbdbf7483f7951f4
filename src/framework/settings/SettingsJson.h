#pragma once

// The player's settings. Members are named as the file's keys are.

#include "framework/settings/ButtonMap.h"

namespace Corvane::Tumbra2 {

struct SettingsGraphic {
    static constexpr std::array RenderScales{0.38f, 0.43f, 0.5f, 0.65f, 0.85f};
    static constexpr std::array FrameRates{30, 45, 60, 90, 120, 999};
    static constexpr int UpscalingModels = 3;
    static constexpr int WeatherLevels = 4;

    int Quality = 0;  ///< Into `RenderScales`.
    int SSModel = 0;
    int FPSLimit = 0;  ///< Into `FrameRates`.
    int WeatherParticle = 0;

    static SettingsGraphic GetDefault() { return {.Quality = 2, .SSModel = 1, .FPSLimit = 2, .WeatherParticle = 1}; }
    static void Describe(Contract<SettingsGraphic>& contract);
};

struct SettingsControl {
    int PresetIndex = 0;
    /// Each is absent until it is first used.
    std::optional<ButtonMap> ButtonMap1, ButtonMap2, ButtonMap3, ButtonMap4, ButtonMap5;

    static constexpr std::array Presets{&SettingsControl::ButtonMap1, &SettingsControl::ButtonMap2,
                                        &SettingsControl::ButtonMap3, &SettingsControl::ButtonMap4,
                                        &SettingsControl::ButtonMap5};

    /// To be edited in place. Any other index than 0 to 4 gives the first preset or, while that is absent, a default
    /// layout that is never saved.
    ButtonMap& GetButtonMapByIndex(int index);
    ButtonMap& GetCurrentButtonMap() { return GetButtonMapByIndex(PresetIndex); }
    /// For the screen as it is now.
    static ButtonMap GetDefaultButtonMap();

    static SettingsControl GetDefault() { return {}; }
    static void Describe(Contract<SettingsControl>& contract);

private:
    ButtonMap _unsavedLayout;
};

/// Volumes in percent.
struct SettingsAudio {
    int Master = 0, BGM = 0, SFX = 0, UI = 0;

    static SettingsAudio GetDefault() { return {.Master = 100, .BGM = 70, .SFX = 100, .UI = 100}; }
    static void Describe(Contract<SettingsAudio>& contract);
};

struct SettingsReading;

struct SettingsJson {
    int Version = 0;
    SettingsGraphic Graphics;
    SettingsControl Controls;
    SettingsAudio Audios;

    static SettingsJson GetDefault();
    /// `DataError` for a text that is no JSON. What it gives is safe to apply: a missing section or button has its
    /// default, every value that does not fit its member has its own default, and every number is in its range.
    static SettingsReading Read(std::string_view text);
    /// The same, but a value that does not fit throws `DataError`.
    static std::optional<SettingsJson> Parse(std::string_view text);
    std::string Text() const;

    static void Describe(Contract<SettingsJson>& contract);
};

/// What a settings file gave.
struct SettingsReading {
    std::optional<SettingsJson> settings;  ///< None for a text that is blank or null.
    /// The values that could not be read, and went back to their defaults, by their paths ("Graphics.Quality"); an
    /// empty one for the whole file.
    std::vector<std::string> unread;
};

}  // namespace Corvane::Tumbra2
