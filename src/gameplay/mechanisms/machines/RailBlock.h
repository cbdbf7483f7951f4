#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// A sliding block whose sound source is as loud as it is fast.
class RailBlock final : public Behaviour {
public:
    float rollValue = 0;  ///< The volume.
    float rollValueDownPerSecond = 5;
    float rollValueUpRate = 0.2f;  ///< Per frame, for each metre a second.
    bool railSpeedUp = false;      ///< A boost along the rail that was never finished; it does nothing.

    static void Describe(Contract<RailBlock>& contract);

private:
    void OnCreate() override { _lastPosition = GetTransform().Position(); }
    void LateUpdate() override;

    Vector3 _lastPosition;
};

}  // namespace Corvane::Tumbra2
