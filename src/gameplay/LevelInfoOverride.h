#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/resources/Material.h"
#include "framework/BallType.h"
#include "framework/Singleton.h"
#include "framework/values/Values.h"
#include "level/Services.h"
#include "level/maps/settings/PlacementInstancePrefab.h"

namespace Corvane::Tumbra2 {

/// Pieces of landscape, as an editor placed them.
struct ImportedLandscaping {
    std::string name;
    std::vector<Trans> transArray;

    static void Describe(Contract<ImportedLandscaping>& contract);
};

/// The settings of a built-in level; each has one. Where there is none, the level is a player's map.
class LevelInfoOverride final : public Singleton<LevelInfoOverride>, public LevelGravity {
public:
    BallType initialBallType = BallType::WoodenBall;
    Vector3 gravity{0, -18, 0};
    float temperature = 20;  ///< Degrees Celsius.
    float rainy = 0;         ///< 0..1. It wets the ball too.

    std::shared_ptr<AudioClip> bgmClip;
    std::shared_ptr<AudioClip> sfxClip;  ///< The ambience.
    float bgmVolume = 0;
    float sfxVolume = 0;

    float wetness = 0;  ///< How wet surfaces look, 0..1.
    float overlay = 0;  ///< How much snow or dust lies on them, 0..1.
    float globalOverlayScale = 1;
    Color overlayColor = Color::White;
    float overlaySmoothness = 0;

    Color skyTopColor = Color::Clear, skyCenterColor = Color::Clear, skyBottomColor = Color::Clear;
    std::shared_ptr<Material> skyBoxMat;
    bool disableLights = false;  ///< Switches off the lamps that are marked for it.
    Vector2 pillarFadeRange{35, 55};
    std::vector<ImportedLandscaping> importedLandscapings;
    std::vector<std::shared_ptr<PlacementInstancePrefab>> importedLandscapingPrefabs;  ///< What they were placed from.

    Vector3 Gravity() const override { return gravity; }

    // The shaders keep what these set until it is set again.
    void SetOverlayScale() const { SetOverlayScale(globalOverlayScale); }
    void SetOverlayColor() const { SetOverlayColor(overlayColor, overlaySmoothness); }
    void SetRainy() const { SetRainy(rainy); }
    void SetEnvironment() const;
    void RefreshLandscaping() const { SetEnvironment(); }
    static void SetOverlayScale(float scale);
    static void SetOverlayColor(Color color, float smoothness);
    static void SetRainy(float amount);
    static void SetDistanceFade(float multiply, float edgeMin, float edgeMax);

    /// For authoring tools.
    void OffsetLandscaping(Vector3 offset);

    static void Describe(Contract<LevelInfoOverride>& contract);

private:
    void OnCreate() override;
};

}  // namespace Corvane::Tumbra2
