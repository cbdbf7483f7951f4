#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The best that the player has done in one level.
struct LevelScoreData {
    static constexpr int NoRecord = -1;

    bool isCleared = false;
    bool collectAllScores = false;
    bool clearWithoutDeath = false;  ///< With no more deaths than the level's difficulty allows.
    int highScore = NoRecord;
    int highSpeed = NoRecord;  ///< Centiseconds.

    static void Describe(Contract<LevelScoreData>& contract)
    {
        contract.Member("isCleared", &LevelScoreData::isCleared)
            .Member("collectAllScores", &LevelScoreData::collectAllScores)
            .Member("clearWithoutDeath", &LevelScoreData::clearWithoutDeath)
            .Member("highScore", &LevelScoreData::highScore)
            .Member("highSpeed", &LevelScoreData::highSpeed);
    }
};

}  // namespace Corvane::Tumbra2
