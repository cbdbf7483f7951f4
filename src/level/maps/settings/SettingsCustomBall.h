#pragma once

#include "level/maps/settings/SettingsComponent.h"
#include "physics/records/PhysicsParameters.h"

namespace Corvane::Tumbra2 {

/// A ball that a map defines. Sounds and the material are short paths.
struct CustomBallDetail : SceneObjectComponent, BallNature {
    std::string itemTemplate;  ///< The item that has its mesh, materials and body.
    std::string ballName;
    std::string ballNameEnglish;
    std::string ballNameSimplifiedChinese;
    std::string ballNameTraditionalChinese;
    std::string ballNameJapanese;
    std::string ballNameSpanish;
    bool wetnessUI = false;
    bool temperatureUI = false;
    bool scaleUI = false;
    bool powerUI = false;
    std::string rollOnWood;
    std::string rollOnStone;
    std::string rollOnSteel;
    std::string switcherMaterial;
    ColorRGBA switcherGlowColor = ColorRGBA::White;
    float switcherGlowIntensity = 5;
    ColorRGBA switcherLightColor = ColorRGBA::White;
    float switcherLightIntensity = 30000;

    static void Describe(Contract<CustomBallDetail>& contract);
};

struct SettingsCustomBall : SettingsOf<SceneObjectComponentType::CustomBall> {
    std::vector<CustomBallDetail> customBalls;

    static void Describe(Contract<SettingsCustomBall>& contract);
};

}  // namespace Corvane::Tumbra2
