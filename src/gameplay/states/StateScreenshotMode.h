#pragma once

#include "gameplay/camera/CameraTypes.h"
#include "gameplay/states/IState.h"

namespace Corvane::Tumbra2 {

/// A developer's free camera over the frozen level.
class StateScreenshotMode final : public IState {
public:
    static constexpr float FirstFov = 70;

    float fov = FirstFov;

    using IState::IState;
    void OnEnterState() override;
    void OnUpdate() override;
    void OnExitState() override;

private:
    static Vector3 ReadMove();
    void ReadZoom();

    Camera::CameraMode _cameraMode{};
};

}  // namespace Corvane::Tumbra2
