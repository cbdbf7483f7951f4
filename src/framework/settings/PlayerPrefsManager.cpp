/*
 * Passes small values to and from the host's preferences, turning each enum key into its stored
 * name on the way. Nothing is cached here, so each call goes to the host.
 */
#include "framework/settings/PlayerPrefsManager.h"

#include "engine/host/Host.h"

namespace Corvane::Tumbra2::PlayerPrefsManager {
namespace {

// Indexed by the enum's number, so names and enumerators must keep the same order and count. A
// name inserted on one side only would shift the later keys onto each other's values.
constexpr std::string_view KeyNames[] = {
    "TMSFilePath",     "RecorderFilePath",       "TestMapMode",     "IsLoadBuiltInLevel",   "LoadLevelId",
    "Version",         "IsNeedLoadRecorderFile", "LastSelectLevel", "LastSelectDifficulty", "LastSelectHssr",
    "LastSelectGhost", "CustomMapSteamID",       "LoadCustomGhost", "LoadMultiGhostRecord", "UpdateNoteVersion",
    "ViewModeIndex",   "FourDirectionalTipDone", "FreeViewTipDone", "EnableRoomMode"};

std::string_view GetStringByKey(PlayerPrefsKey key)
{
    // A negative key becomes a huge index here, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(KeyNames) ? KeyNames[index] : "";
}

}  // namespace

void SetString(PlayerPrefsKey key, std::string_view value)
{
    Host::Current().preferences.SetString(GetStringByKey(key), value);
}

std::string GetString(PlayerPrefsKey key, std::string_view defaultValue)
{
    return Host::Current().preferences.GetString(GetStringByKey(key), defaultValue);
}

void SetInt(PlayerPrefsKey key, int value)
{
    Host::Current().preferences.SetInt(GetStringByKey(key), value);
}

int GetInt(PlayerPrefsKey key, int defaultValue)
{
    return Host::Current().preferences.GetInt(GetStringByKey(key), defaultValue);
}

void SetFloat(PlayerPrefsKey key, float value)
{
    Host::Current().preferences.SetFloat(GetStringByKey(key), value);
}

float GetFloat(PlayerPrefsKey key, float defaultValue)
{
    return Host::Current().preferences.GetFloat(GetStringByKey(key), defaultValue);
}

}  // namespace Corvane::Tumbra2::PlayerPrefsManager
