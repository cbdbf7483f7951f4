/*
 * Answers what the running level starts with, looks like and sounds like, from either a built-in
 * level's values or the settings of the player's map. The ball, temperature, rain and music follow
 * LevelInfoOverride when there is one; view distance and camera offset ask LevelManager instead
 * and use the constants here. Nothing is cached, so a call reads its sources as they are at that
 * moment.
 */
#include "gameplay/LevelSettings.h"

#include "gameplay/LevelInfoOverride.h"
#include "gameplay/LevelManager.h"
#include "gameplay/sound/BgmManager.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"

namespace Corvane::Tumbra2::LevelSettings {

namespace {

constexpr float BuiltInViewDistance = 500;
constexpr Vector3 BuiltInCameraOffset{0, 4.5f, -3.25f};

const CustomMapSceneSettings& Map()
{
    // Dereferences the instance unchecked, so callers come here only once the built-in case is
    // ruled out.
    return *CustomMapSceneSettings::Instance();
}

}  // namespace

BallKind InitialBall()
{
    if (const Ref<LevelInfoOverride> builtIn = LevelInfoOverride::Instance())
        return {EnumName(builtIn->initialBallType)};
    const SettingsMapInfo& info = Require(Map().mapInfo);
    return {info.useCustomBall ? info.customBallName : EnumName(info.initialBallType), info.useCustomBall};
}

float ViewDistance()
{
    return LevelManager::Instance()->IsBuiltInLevel() ? BuiltInViewDistance : Require(Map().mapInfo).viewDistance;
}

Vector3 CameraOffset()
{
    return LevelManager::Instance()->IsBuiltInLevel() ? BuiltInCameraOffset
                                                      : Vector3(Require(Map().mapInfo).cameraOffset);
}

float EnvironmentTemperature()
{
    const Ref<LevelInfoOverride> builtIn = LevelInfoOverride::Instance();
    return builtIn ? builtIn->temperature : Require(Map().environment).environmentTemp;
}

Rain GetRain()
{
    // A built-in level sets only the amount, so stopsAtRoofs keeps its default of true.
    if (const Ref<LevelInfoOverride> builtIn = LevelInfoOverride::Instance())
        return {builtIn->rainy};
    const SettingsEnvironment& environment = Require(Map().environment);
    return {environment.rainParticle, environment.autoRainAvoidance};
}

void PlayMusic()
{
    if (const Ref<LevelInfoOverride> builtIn = LevelInfoOverride::Instance())
        return BgmManager::Instance()->PlayBGM(builtIn->bgmClip, builtIn->bgmVolume);
    CustomMapAssetManager& assets = *CustomMapAssetManager::Instance();
    const auto* entry =
        assets.tmsXml ? assets.tmsXml->sceneSettings.Find(SceneObjectComponentType::BackgroundMusic) : nullptr;
    const auto* music = dynamic_cast<const SettingsBackgroundMusic*>(entry ? entry->get() : nullptr);
    // Only the first track is used. A map without music still reaches PlayBGM, with a null clip
    // and volume 1.
    const bool hasMusic = music && !music->bgm.empty();
    BgmManager::Instance()->PlayBGM(hasMusic ? assets.GetAudio(music->bgm.front()) : nullptr, 1);
}

}  // namespace Corvane::Tumbra2::LevelSettings
