#pragma once

// The states that bring a loaded level to the moment of play.

#include "gameplay/states/IState.h"

namespace Corvane::Tumbra2 {

/// Begins an attempt, at the level's start and at every restart.
class StateInitializeLevel final : public IState {
public:
    using IState::IState;
    void OnEnterState() override;

private:
    Task<> InitializeLevel();
    void ResetAttempt() const;
};

class StateWaitingForStartGame final : public IState {
public:
    using IState::IState;
    void OnPhysicsUpdate() override;
};

/// Begins a life: joins the machines, starts the simulation, and brings the ball in, 461 steps in all.
class StateSpawningInitialParticle final : public IState {
public:
    bool canPause = false;

    using IState::IState;
    void OnEnterState() override { Spawn(); }
    void OnExitState() override { StopSpawn(); }
    void StopSpawn() { _stopSpawn = true; }

private:
    Task<> Spawn();
    Task<> StartSimulation();

    bool _stopSpawn = false;
};

}  // namespace Corvane::Tumbra2
