/*
 * Moves a particle system along with the ball after each physics step, at the height of the camera
 * and shifted by the ball's last movement. Start takes the authored radius and applies the current
 * setting, and later changes of the setting come in through the same method.
 */
#include "gameplay/camera/ParticleFollowCamera.h"

#include "engine/render/objects/SceneCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/settings/SettingsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/camera/CameraController.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

namespace Corvane::Tumbra2::Camera {

namespace {

struct WeatherLevel {
    float density;
    float reach;
};

// Picked by the settings index. Density 0 is the lowest level, and the reach scales the authored
// radius.
constexpr WeatherLevel WeatherLevels[] = {{0, 1}, {1, 1}, {2, 1.15f}, {4, 1.3f}};
constexpr Vector3 WaitsAboveRebirth{0, 7, 0};

}  // namespace

void ParticleFollowCamera::Start()
{
    // Read before the settings are first applied, because that overwrites the radius.
    _range = Object().Get<ParticleSystem>().radius;
    _lastFrameTargetPosition = CameraController::Instance()->cameraTarget->GetTransform().Position();
    AfterPhysicsUpdateSystem::RegisterAction("ParticleFollowCamera", this, [this] { OnPhysicsUpdate(); });

    SettingsManager& settings = *SettingsManager::Instance();
    SetDensityAndRangeBySettingsIndex(settings.settingsJson.Graphics.WeatherParticle);
    settings.onWeatherParticleSettingsChanged.Add(this, &ParticleFollowCamera::SetDensityAndRangeBySettingsIndex);
}

void ParticleFollowCamera::SetDensityAndRangeBySettingsIndex(int index)
{
    const WeatherLevel level = At(WeatherLevels, index);
    auto& weather = Object().Get<ParticleSystem>();
    weather.density = level.density;
    // Scaled from the authored radius rather than the current one, so repeated changes do not add
    // up.
    weather.radius = _range * level.reach;
}

void ParticleFollowCamera::OnPhysicsUpdate()
{
    const LevelManager& level = *LevelManager::Instance();
    const CameraController& rig = *CameraController::Instance();
    Vector3 target = rig.cameraTarget->GetTransform().Position();
    if (level.levelStateType == LevelStateType::DeathFade || level.levelStateType == LevelStateType::RestartFade) {
        GetTransform().SetPosition(level.rebirthPosition + WaitsAboveRebirth);
    } else {
        target.y = rig.cam->GetTransform().Position().y;
        // The difference is one step's travel: 0.1 units with a multiplier of 10 puts the weather
        // 1 unit ahead.
        GetTransform().SetPosition(target + (target - _lastFrameTargetPosition) * speedMultiplier);
    }
    // Stored during the fades too, so the next step does not measure the travel of a whole fade.
    _lastFrameTargetPosition = target;
}

void ParticleFollowCamera::Describe(Contract<ParticleFollowCamera>& contract)
{
    contract.Member("speedMultiplier", &ParticleFollowCamera::speedMultiplier);
}

}  // namespace Corvane::Tumbra2::Camera
