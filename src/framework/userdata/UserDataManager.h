#pragma once

#include "framework/Singleton.h"
#include "framework/userdata/UserDataMobile.h"

namespace Corvane::Tumbra2 {

/// Which records a finished level broke, and by how much. A first record has no delta.
struct SetScoreResult {
    bool isHighScore = false;
    bool isHighSpeed = false;
    int newHighScoreDelta = 0;
    int newHighSpeedDelta = 0;  ///< Centiseconds saved.
};

/// Keeps the catalogue of levels, the player's progress and its file.
class UserDataManager final : public SingletonNotDestroy<UserDataManager> {
public:
    UserDataMobile userData;  ///< Loaded when the manager starts.
    std::vector<std::shared_ptr<LevelData>> levelDatas;

    /// By its number, from 1.
    const LevelData& Level(int level) const { return Require(At(levelDatas, level - 1, "level")); }

    /// Records a finished level, and saves. If that throws, the record is kept for the next save.
    SetScoreResult SetScore(int level, int score, int time, bool clearWithoutDeath, bool collectAllScores);
    /// The save file becomes the backup. A failure throws, and leaves the save file as it was.
    void SaveUserData() const;
    /// The text that carries the progress to another device.
    std::string GetSaveDataCode() const;

    static void Describe(Contract<UserDataManager>& contract);

private:
    void Start() override;
    void LoadUserData();
};

}  // namespace Corvane::Tumbra2
