/*
 * Holds a map's identity and its starting conditions: ball, camera and gravity. The initial values
 * describe a usable beginning for a map whose document gives none.
 */
#pragma once

#include "framework/BallType.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "level/maps/settings/SettingsComponent.h"

namespace Corvane::Tumbra2 {

// The order is tied to the list of names in the contract.
enum class Difficulty { Easy, Normal, Hard, Expert, Master };
void Describe(EnumContract<Difficulty>& contract);

enum class MapType { Racing, Casual, Landscape, Logical, Practice, Technical, Comprehensive };
void Describe(EnumContract<MapType>& contract);

/// What a map is called, who made it, and how it begins.
struct SettingsMapInfo : SettingsOf<SceneObjectComponentType::MapInfo> {
    std::string editorVersion;
    std::string authorName;
    // Steam IDs are 64 bits wide, so a narrower type would cut them off.
    std::uint64_t authorSteamID = 0;
    std::string mapName;
    std::string mapDescription;
    int version = 0;
    Difficulty difficulty = Difficulty::Easy;
    MapType mapType = MapType::Racing;
    std::string coverShortPath;
    BallType initialBallType = BallType::WoodenBall;
    bool useCustomBall = false;
    std::string customBallName;
    CameraMode viewMode = CameraMode::FourDirectional;
    float viewDistance = 200;
    Float3 cameraOffset{0, 4, -3.5f};
    // Pulls along negative y, so y is up.
    Float3 gravity{0, -18, 0};

    static void Describe(Contract<SettingsMapInfo>& contract);
};

}  // namespace Corvane::Tumbra2
