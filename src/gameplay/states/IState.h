#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

class LevelManager;

/// One state of a level. Every switch makes a new object. As it stands, it is the state that does nothing.
class IState : public Mortal {
public:
    explicit IState(LevelManager& manager) : _manager(manager) {}

    virtual void OnEnterState() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsUpdate() {}
    virtual void OnExitState() {}

protected:
    /// Transitions wait in game time, so whatever starts one calls this first.
    void RestoreTimeScale() const;
    /// Gives the camera the pose of the ball, or of the item that it follows instead. A failure is logged.
    static void FeedCameraTarget();
    /// The same, where there may be nothing left to follow.
    static void FeedCameraTargetIfPresent();
    /// Puts the camera at the rebirth point, with the level's usual view.
    void ResetCamera() const;
    /// The effect and sound with which a ball comes into the level or leaves it.
    void PlaySpawnEffect(const Pose& pose) const;

    LevelManager& _manager;
};

using StateNull = IState;

}  // namespace Corvane::Tumbra2
