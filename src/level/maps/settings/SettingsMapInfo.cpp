/*
 * Gives the map info record its keys and its two enums the names of their values. The names are
 * matched by position to the enumerators in the header, so both lists have to change together.
 */
#include "level/maps/settings/SettingsMapInfo.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<Difficulty>& contract)
{
    // Easy is 0 and Master is 4; a new level of difficulty between them shifts the ones above it.
    contract.Name("Difficulty").Values({"Easy", "Normal", "Hard", "Expert", "Master"});
}

void Describe(EnumContract<MapType>& contract)
{
    // Racing is 0 and Comprehensive is 6, in the order of the enum.
    contract.Name("MapType").Values(
        {"Racing", "Casual", "Landscape", "Logical", "Practice", "Technical", "Comprehensive"});
}

void SettingsMapInfo::Describe(Contract<SettingsMapInfo>& contract)
{
    // CoverPath is the key that does not follow from its member, coverShortPath. EditorVersion is
    // kept as data of the map; the migration of the sun's settings asks the asset manager for the
    // version instead.
    contract.Name("MapInfo")
        .Base<SettingsComponent>()
        .Member("editorVersion", &SettingsMapInfo::editorVersion, Key{"EditorVersion"})
        .Member("authorName", &SettingsMapInfo::authorName, Key{"AuthorName"})
        .Member("authorSteamID", &SettingsMapInfo::authorSteamID, Key{"AuthorSteamID"})
        .Member("mapName", &SettingsMapInfo::mapName, Key{"MapName"})
        .Member("mapDescription", &SettingsMapInfo::mapDescription, Key{"MapDescription"})
        .Member("version", &SettingsMapInfo::version, Key{"Version"})
        .Member("difficulty", &SettingsMapInfo::difficulty, Key{"Difficulty"})
        .Member("mapType", &SettingsMapInfo::mapType, Key{"MapType"})
        .Member("coverShortPath", &SettingsMapInfo::coverShortPath, Key{"CoverPath"})
        .Member("initialBallType", &SettingsMapInfo::initialBallType, Key{"InitialBallType"})
        .Member("useCustomBall", &SettingsMapInfo::useCustomBall, Key{"UseCustomBall"})
        .Member("customBallName", &SettingsMapInfo::customBallName, Key{"CustomBallName"})
        .Member("viewMode", &SettingsMapInfo::viewMode, Key{"ViewMode"})
        .Member("viewDistance", &SettingsMapInfo::viewDistance, Key{"ViewDistance"})
        .Member("cameraOffset", &SettingsMapInfo::cameraOffset, Key{"CameraOffset"})
        .Member("gravity", &SettingsMapInfo::gravity, Key{"Gravity"});
}

}  // namespace Corvane::Tumbra2
