#pragma once

#include "gameplay/states/IState.h"

namespace Corvane::Tumbra2 {

/// Play: the clock runs and the score drains.
class StateEnableTimer final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;
    void OnPhysicsUpdate() override;

    static void Jump();
    /// Toggles between the best upscaling model and the plain one.
    static void SwitchSTP();

private:
    void ReadDeveloperKeys() const;
    static void ReadBallKeys();
};

}  // namespace Corvane::Tumbra2
