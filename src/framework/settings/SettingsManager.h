#pragma once

#include "engine/widgets/localization/Localization.h"
#include "framework/Singleton.h"
#include "framework/files/FileNotices.h"
#include "framework/input/InputUpdate.h"
#include "framework/settings/SettingsJson.h"

#include <filesystem>

namespace Corvane::Tumbra2 {

/// Keeps the player's settings and their file, and puts them into effect.
class SettingsManager final : public SingletonNotDestroy<SettingsManager>, public InputUpdate {
public:
    SettingsJson settingsJson = SettingsJson::GetDefault();  ///< The settings screens edit it in place.
    std::vector<Locale> locales = Localization::Locales();
    CallbackList<bool> onApplicationPaused;
    CallbackList<int> onWeatherParticleSettingsChanged;

    static std::filesystem::path SettingsPath();
    static void CreateFolderByFile(const std::filesystem::path& path);
    /// A failure is logged and told to the player once in a run of failures, and leaves the file as it was. The
    /// settings are written again when the game goes to the background or quits. Preferences whose write failed are
    /// written at the same chances.
    void SaveSettingsFile();

    /// Upscaling and render scale are applied only inside a level.
    void ApplyAllSettings();

    // These do not change the record. An index outside its table throws.
    void SetFrameRate(int frameRateIndex);
    void SetResolutionRate(int rateIndex);
    void SetSSModel(int modelIndex);
    void SetWeatherParticle(int particleIndex) { onWeatherParticleSettingsChanged(particleIndex); }
    void SetLanguage(int index);
    void SetAudioMixer();
    void SetAudioMixer(std::string_view mixerName, int percent);

    int ExecutionOrder() const override { return -5; }  // Input is pumped before anything reads it.
    static void Describe(Contract<SettingsManager>& contract);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void LoadSettingsFile();
    void WriteSettingsFile() const;
    /// The settings, unless their file could not be read, and the preferences that wait.
    void WriteAtAChance();

    WriteFailures _writes{FileNotice::Kind::SettingsNotSaved, "Failed to save settings file: "};
    /// The language and the other preferences: settings too, to the player.
    WriteFailures _preferenceWrites{FileNotice::Kind::SettingsNotSaved};
    bool _isFileUnread = false;  ///< The file is there, but could not be read: it is written only when asked.
};

}  // namespace Corvane::Tumbra2
