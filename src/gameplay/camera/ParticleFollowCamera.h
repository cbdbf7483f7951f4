#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::Camera {

/// Keeps the rain or snow of its object around the view, as dense as the settings say.
class ParticleFollowCamera final : public Behaviour {
public:
    float speedMultiplier = 0;  ///< How many steps ahead of the ball it stays.

    void SetDensityAndRangeBySettingsIndex(int index);

    static void Describe(Contract<ParticleFollowCamera>& contract);

private:
    void Start() override;
    void OnPhysicsUpdate();

    Vector3 _lastFrameTargetPosition;
    float _range = 0;
};

}  // namespace Corvane::Tumbra2::Camera
