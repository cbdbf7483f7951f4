/*
 * Declares the level's heads-up display, which gameplay code reaches through `StatusDisplay` and
 * which keeps its own name and averaging state between frames. A request for fresh bars only
 * raises a flag, while `UpdateUI` is there for callers that need the values at once.
 */
#pragma once

#include "framework/Singleton.h"
#include "gameplay/Services.h"
#include "ui/level/BallStatusSlider.h"

namespace Corvane::Tumbra2 {

class MobileButton;

/// The heads-up display: score, time, speed, and how the ball is doing. It runs on unscaled time.
class LevelStatusUI final : public Singleton<LevelStatusUI>, public StatusDisplay {
public:
    Ref<Label> scoreText, scoreTextShadow, timeText, timeTextShadow;
    Ref<Label> velocityText, ballNameText, mapTestingText, levelNameText;
    Ref<BallStatusSlider> durabilitySlider, wetnessSlider, temperatureSlider, powerSlider, scaleSlider;
    Ref<MobileButton> menuButton;
    // Public, so code that holds the display can raise it without going through the service.
    bool needUpdatedStatus = false;

    static std::string SpeedText(float metresPerSecond);

    // Nothing is drawn in the caller's stack. Several requests made before the flag is lowered
    // count as one.
    void RequestStatusUpdate() override { needUpdatedStatus = true; }
    void OnChangeCameraTarget(bool isItem, const std::string& displayName) override;
    /// Refreshes the speed and the bars now.
    void UpdateUI();

    static void Describe(Contract<LevelStatusUI>& contract);

private:
    void OnCreate() override;
    void Update() override;
    void OnLifeStart();
    void OnChangeBallType(const std::string& ballType);
    void UpdateBallName();
    void UpdateLevelName();
    void UpdateMapTestName();
    void UpdateVelocity();
    void UpdateStatus();

    float _sumVel = 0;
    float _velCount = 0;
    float _updateCd = 0;
    std::string _currentType;
    // Optional, so that an empty name can be told apart from no custom name.
    std::optional<std::string> _customDisplayName;
};

}  // namespace Corvane::Tumbra2
