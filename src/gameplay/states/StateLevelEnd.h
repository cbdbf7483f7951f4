#pragma once

#include "gameplay/Services.h"
#include "gameplay/states/IState.h"

namespace Corvane::Tumbra2 {

/// The level is cleared: the ball is drawn up onto the goal, and the result shows.
class StateLevelEnd final : public IState {
public:
    StateLevelEnd(LevelManager& manager, bool needControlPosition, Vector3 targetPosition);

    void OnEnterState() override;
    void OnPhysicsUpdate() override { FeedCameraTarget(); }

private:
    Task<> ControlPlayer();
    Task<> OnlyShowUI();
    void ShowResult() const;
    const LevelData& Level() const;
    /// The clock and the score stand from the goal on.
    LevelResult Result() const;

    Vector3 _targetPosition;
    bool _needControlPosition;
};

}  // namespace Corvane::Tumbra2
