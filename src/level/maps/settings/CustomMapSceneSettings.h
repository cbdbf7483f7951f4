#pragma once

#include "framework/Singleton.h"
#include "level/maps/TmsXml.h"
#include "level/maps/settings/PlacementInstancePrefab.h"
#include "level/maps/settings/SettingsContents.h"
#include "level/maps/settings/SettingsCustomBall.h"
#include "level/maps/settings/SettingsEnvironment.h"
#include "level/maps/settings/SettingsFog.h"
#include "level/maps/settings/SettingsMapInfo.h"
#include "level/maps/settings/SettingsSky.h"

namespace Corvane::Engine {
class LightSource;
class ParticleSystem;
class Texture;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The settings of the player map that is being played. A built-in level has its own environment instead.
/// Of what they say about the picture, only the weather is shown.
class CustomMapSceneSettings final : public Singleton<CustomMapSceneSettings> {
public:
    // Each is absent once a document has given a record of another kind in its place.
    std::optional<SettingsMapInfo> mapInfo{std::in_place};
    std::optional<SettingsEnvironment> environment{std::in_place};
    std::optional<SettingsLighting> lighting{std::in_place};
    std::optional<SettingsSky> sky{std::in_place};
    std::optional<SettingsCloud> cloud{std::in_place};
    std::optional<SettingsFog> fog{std::in_place};
    std::optional<SettingsLens> lens{std::in_place};
    std::optional<SettingsBackgroundMusic> backgroundMusic{std::in_place};
    std::optional<SettingsTerrain> terrain{std::in_place};
    std::optional<SettingsCollectionPrototype> collectionPrototype{std::in_place};
    std::optional<SettingsAssetReference> assetReference{std::in_place};
    std::optional<SettingsCustomBall> customBall{std::in_place};
    std::optional<SettingsLandscaping> landscaping{std::in_place};

    // By name.
    OrderedMap<std::string, CollectionKind> collectionItemPrototypes;
    OrderedMap<std::string, TME::TmsItem> templates;
    OrderedMap<std::string, CustomBallDetail> customBalls;

    // What the scene would draw the map's picture with. The picture takes nothing from them.
    Ref<SceneObject> volume;           ///< The object of the post-processing volume.
    Ref<SceneObject> heightFogGlobal;  ///< The object of the height fog.
    Ref<LightSource> directionalLight;
    std::array<std::string, 6> cubeMapPaths;
    float gammaOffset = 0;
    std::array<std::shared_ptr<Texture>, 6> textures;

    Ref<ParticleSystem> snowParticle, rainParticle, fogParticle, fireflyParticle, fireSparkParticle;
    std::vector<std::shared_ptr<PlacementInstancePrefab>> placementPrefabs;
    CallbackList<> onCollectCustomBalls;

    static void Describe(Contract<CustomMapSceneSettings>& contract);

    /// Takes the settings of a level document. An error leaves those before it taken.
    void SetComponentsData(const ComponentRecords& records);
    /// Registers the map's balls that have a template and a name of their own, and then tells the listeners.
    void CollectCustomBalls();
    void ApplySettings() { RefreshEnvironment(Require(environment)); }
    /// Needs all five weather effects.
    void RefreshEnvironment(const SettingsEnvironment& weather);

    // The picture takes nothing from these settings.
    void RefreshSky(const SettingsSky&) {}
    void RefreshLighting(const SettingsLighting&) {}
    void RefreshFog(const SettingsFog&) {}
    void RefreshLens(const SettingsLens&) {}
    void RefreshCloud(const SettingsCloud&) {}
    void RefreshLandscaping(const SettingsLandscaping&) {}
    void RefreshTerrain(const SettingsTerrain&) {}

private:
    void IndexCollectionPrototypes();
    void Drive(ParticleSystem& effect, float density, Vector3 wind);

    OrderedMap<Ref<ParticleSystem>, Vector3> _initialVelocities;  ///< As authored, before any wind.
};

}  // namespace Corvane::Tumbra2
