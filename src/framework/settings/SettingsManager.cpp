/*
 * Loads the player's settings at creation, puts them into effect at start, and writes them back on
 * request, on pause and on destruction. OnCreate fills settingsJson before Start applies it; the
 * setters push single values to the host, renderer, mixer and localization without touching that
 * record. Settings and preferences each have their own WriteFailures object, through which their
 * writes are tried. While _isFileUnread is set, only SaveSettingsFile writes the settings file.
 */
#include "framework/settings/SettingsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/render/Graphics.h"
#include "engine/render/objects/SceneCamera.h"
#include "framework/LifeEvents.h"
#include "framework/Services.h"
#include "framework/files/CheckedFile.h"
#include "framework/files/CorvSaveSystem.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

constexpr std::string_view SettingsFile = "UserData/settings.json";
constexpr float MutedDecibels = -72;
// Volume is linear in decibels: 100 percent is 0 dB, 70 is -30 * 0.2 = -6 dB, and 1 is -19.8 dB.
// Zero percent leaves that line, which would end at -20 dB, and takes MutedDecibels instead.
constexpr float DecibelsPerPercent = 0.2f;

/// None when the file is missing or empty. One that is no settings, or holds values that cannot be read, is set aside
/// beside the earlier ones, so the player can mend it, and the player is told; what could be read is kept.
std::optional<SettingsJson> ReadSettingsFile()
{
    std::optional<SettingsJson> settings;
    std::string problem;
    try {
        std::string text = Host::Current()
                               .storage.Files()
                               .Read(SettingsManager::SettingsPath(), FileOperations::LargestFile)
                               .value_or("");
        if (text.starts_with(CorvSaveSystem::ByteOrderMark))
            text.erase(0, CorvSaveSystem::ByteOrderMark.size());
        SettingsReading reading = SettingsJson::Read(text);
        if (reading.unread.empty())
            return std::move(reading.settings);
        settings = std::move(reading.settings);
        problem = fmt::format("{} cannot be read", fmt::join(reading.unread, ", "));
    } catch (const DataError& error) {
        // settings stays empty on this path, so the caller keeps the defaults already in
        // settingsJson.
        problem = error.what();
    }
    // Reached only with a problem to report. Once the file is moved, LoadSettingsFile finds
    // nothing at its name and writes a fresh one, even when some settings were recovered.
    const std::string kept = CheckedFile::KeepAside(SettingsFile, ".bad");
    Log::Error("{} is not valid and is kept as {}: {}", SettingsFile, kept, problem);
    FileNotices::Post({.kind = FileNotice::Kind::SettingsReset, .keptNames = {kept}});
    return settings;
}

}  // namespace

void SettingsManager::OnCreate()
{
    SingletonNotDestroy::OnCreate();
    // A second instance stops here, before it could load the file or replace the first one's write
    // guard. OnDestroy makes the same test, so that it does not remove that guard either.
    if (!IsInstance())
        return;
    LoadSettingsFile();
    Preferences& preferences = Host::Current().preferences;
    // The guard must be in place before WritePending below, so that the writes at startup also go
    // through _preferenceWrites. It captures this, which is why OnDestroy clears it.
    preferences.SetWriteGuard(
        [this](const std::function<void()>& write) { return _preferenceWrites.Try("preferences.json", write); });
    if (const std::optional<std::error_code> failure = preferences.ReadFailure())
        FileNotices::Post({.kind = FileNotice::Kind::SettingsUnreadable,
                           .keptNames = {"preferences.json"},
                           .reading = ReadProblemOf(*failure)});
    preferences.WritePending();
}

void SettingsManager::Start()
{
    TurnOnInputUpdate(true);
    ApplyAllSettings();
    // A preferred locale that is not listed falls back to index 0, so locales needs at least one
    // entry, or SetLanguage throws.
    const auto preferred = std::ranges::find(locales, Localization::Preferred());
    SetLanguage(preferred == locales.end() ? 0 : static_cast<int>(preferred - locales.begin()));
}

void SettingsManager::Update()
{
    if (inputSystemUseUpdate)
        Host::Current().input.Pump();
}

void SettingsManager::OnApplicationPause(bool paused)
{
    onApplicationPaused(paused);
    if (paused)
        WriteAtAChance();
}

void SettingsManager::OnDestroy()
{
    if (!IsInstance())
        return;
    // Comes before the guard is cleared, so that this last write of preferences still goes through
    // _preferenceWrites.
    WriteAtAChance();
    Host::Current().preferences.SetWriteGuard({});
}

void SettingsManager::WriteAtAChance()
{
    if (!_isFileUnread)
        _writes.Try(SettingsFile, [this] { WriteSettingsFile(); });
    Host::Current().preferences.WritePending();
}

std::filesystem::path SettingsManager::SettingsPath()
{
    return Host::Current().storage.PathOf(SettingsFile);
}

void SettingsManager::CreateFolderByFile(const std::filesystem::path& path)
{
    CorvSaveSystem::CreateMissingFolder(path);
}

void SettingsManager::LoadSettingsFile()
{
    std::optional<SettingsJson> stored;
    try {
        stored = ReadSettingsFile();
    } catch (const FileError& error) {
        Log::Error("Playing with the default settings: {}", error.what());
        // Something stands at the name, or may: a missing file reads as none. It is not written over by a chance.
        _isFileUnread = true;
        FileNotices::Post({.kind = FileNotice::Kind::SettingsUnreadable,
                           .keptNames = {std::filesystem::path(SettingsFile).filename().string()},
                           .reading = ReadProblemOf(error.Code())});
        return;
    }
    if (stored)
        settingsJson = std::move(*stored);
    // The first start, or a file set aside: a folder that takes no file is told of now, not at the player's first
    // change.
    if (!stored || !CorvSaveSystem::Exist(SettingsFile))
        _writes.Try(SettingsFile, [this] { WriteSettingsFile(); });
}

void SettingsManager::SaveSettingsFile()
{
    if (_writes.Try(SettingsFile, [this] { WriteSettingsFile(); })) {
        // Cleared only after a successful write: the file now holds these settings, so pausing and
        // quitting may write it again.
        _isFileUnread = false;
        Log::Info("=====Save Settings File=====");
    }
    Host::Current().preferences.WritePending();
}

void SettingsManager::WriteSettingsFile() const
{
    CreateFolderByFile(SettingsPath());
    Host::Current().storage.WriteAtomically(SettingsPath(),
                                            std::string(CorvSaveSystem::ByteOrderMark) + settingsJson.Text());
}

void SettingsManager::ApplyAllSettings()
{
    if (TouchControls* controls = Service<TouchControls>::Find())
        controls->ApplyButtonMapToButtons();
    SetFrameRate(settingsJson.Graphics.FPSLimit);
    // The presence of LifeEvents stands for being in a level. Outside one, these two values stay
    // in the record until a later call applies them.
    if (const bool isInLevel = Service<LifeEvents>::Find() != nullptr; isInLevel) {
        SetSSModel(settingsJson.Graphics.SSModel);
        SetResolutionRate(settingsJson.Graphics.Quality);
    }
    SetAudioMixer();
}

void SettingsManager::SetFrameRate(int frameRateIndex)
{
    Host::Current().targetFrameRate = At(SettingsGraphic::FrameRates, frameRateIndex, "frameRateIndex");
    Host::Current().SetVerticalSync(false);
}

void SettingsManager::SetResolutionRate(int rateIndex)
{
    RenderSettings::Current().renderScale = At(SettingsGraphic::RenderScales, rateIndex, "rateIndex");
}

void SettingsManager::SetSSModel(int modelIndex)
{
    // The size is tied to UpscalingModels: a fourth entry here does not compile until that count
    // is raised, while raising the count alone leaves a value-initialized entry at the end.
    constexpr std::array<Upscaling, SettingsGraphic::UpscalingModels> Models{Upscaling::Point, Upscaling::Edges,
                                                                             Upscaling::Temporal};
    const Upscaling model = At(Models, modelIndex, "modelIndex");
    RenderSettings::Current().upscaling = model;
    if (SceneCamera* camera = SceneCamera::Main())
        camera->isAntiAliased = model == Upscaling::Edges;
}

void SettingsManager::SetLanguage(int index)
{
    const Locale& locale = At(locales, index);
    Localization::Select(locale);
    Log::Info("Set Language To: {}", locale.name);
}

void SettingsManager::SetAudioMixer()
{
    const SettingsAudio& volumes = settingsJson.Audios;
    SetAudioMixer("Master", volumes.Master);
    SetAudioMixer("BGM", volumes.BGM);
    SetAudioMixer("UI", volumes.UI);
    // One SFX volume drives both effect groups, so 2D and 3D effects change together.
    SetAudioMixer("2DSFX", volumes.SFX);
    SetAudioMixer("3DSFX", volumes.SFX);
}

void SettingsManager::SetAudioMixer(std::string_view mixerName, int percent)
{
    AudioMixer::SetDecibels(mixerName, percent == 0 ? MutedDecibels : (percent - 100) * DecibelsPerPercent);
}

void SettingsManager::Describe(Contract<SettingsManager>& contract)
{
    contract.Base<SingletonNotDestroy>().Member("locales", &SettingsManager::locales);
}

}  // namespace Corvane::Tumbra2
