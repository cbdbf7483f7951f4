/*
 * Declares typed access to stored values by an enum of keys, and apart from it the text keys of
 * the settings switches. The two sets do not mix: the functions take the enum, to which a text
 * does not convert.
 */
#pragma once

#include "framework/Namespaces.h"

#include <string>
#include <string_view>

/// Small values that outlive a run. Each is stored under the name of its key.
namespace Corvane::Tumbra2::PlayerPrefsManager {

// The numbers index the table of names in the source file, so a new key needs its name at the same
// position there.
enum class PlayerPrefsKey {
    TMSFilePath,
    RecorderFilePath,
    TestMapMode,
    IsLoadBuiltInLevel,
    LoadLevelId,
    Version,
    IsNeedLoadRecorderFile,
    LastSelectLevel,
    LastSelectDifficulty,
    LastSelectHssr,
    LastSelectGhost,
    CustomMapSteamID,
    LoadCustomGhost,
    LoadMultiGhostRecord,
    UpdateNoteVersion,
    ViewModeIndex,
    FourDirectionalTipDone,
    FreeViewTipDone,
    EnableRoomMode,
};

void SetString(PlayerPrefsKey key, std::string_view value);
void SetInt(PlayerPrefsKey key, int value);
void SetFloat(PlayerPrefsKey key, float value);

std::string GetString(PlayerPrefsKey key, std::string_view defaultValue = {});
int GetInt(PlayerPrefsKey key, int defaultValue = 0);
float GetFloat(PlayerPrefsKey key, float defaultValue = 0);

}  // namespace Corvane::Tumbra2::PlayerPrefsManager

/// The keys of the settings screens' switches.
namespace Corvane::Tumbra2::Settings::PlayerPrefsKey {

constexpr std::string_view TipsOnToggle = "TipsOnToggle";
constexpr std::string_view GhostOnToggle = "GhostOnToggle";
constexpr std::string_view HsSrToggle = "HsSrToggle";
constexpr std::string_view ViewModeToggle = "ViewModeToggle";
// The stored text lacks the "Index" of the constant's name; changing it would lose sight of values
// already saved.
constexpr std::string_view LastSelectedDifficultyIndex = "LastSelectedDifficulty";

}  // namespace Corvane::Tumbra2::Settings::PlayerPrefsKey
