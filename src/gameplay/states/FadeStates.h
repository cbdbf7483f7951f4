#pragma once

// The states that end a life or an attempt behind a fade.

#include "gameplay/states/IState.h"

namespace Corvane::Tumbra2 {

class StateDeathFade final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;
    void OnPhysicsUpdate() override { FeedCameraTargetIfPresent(); }

private:
    Task<> OnTransitionEnd();
};

/// Takes the penalty for a death and goes straight on to the next life.
class StateDeathInitializeLevel final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;
};

class StateRestartFade final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;
    void OnPhysicsUpdate() override { FeedCameraTargetIfPresent(); }

private:
    Task<> OnTransitionEnd();
};

class StateQuitGameFade final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;

    /// Leaves the level. The result screen does so too, behind a fade of its own.
    static Task<> OnTransitionEnd();
};

}  // namespace Corvane::Tumbra2
