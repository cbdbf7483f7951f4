#pragma once

#include "Play.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"

namespace Corvane::Tumbra2 {

/// Plays a built-in level at one physics step a frame.
class LevelPlay : public Play {
protected:
    /// Returns in the first step of play.
    void Enter(int level, GameOptions options = {})
    {
        options.level = level;
        Launch(options, 100);
        Do("until state EnableTimer");
    }

    void Steps(int count) { driver->RunFrames(count); }

    static LevelManager& Running() { return *LevelManager::Instance(); }
    static PlayerBall& Ball() { return *PlayerSpawner::Instance()->currentPlayerBall; }
    static Vector3 Position() { return Ball().GetTransform().Position(); }
    static Vector3 Velocity() { return DefaultWorld::Entities().Get<BodyVelocity>(Ball().Body()).linear; }
};

}  // namespace Corvane::Tumbra2
