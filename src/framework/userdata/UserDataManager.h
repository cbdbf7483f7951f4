#pragma once

#include "framework/Singleton.h"
#include "framework/files/FileNotices.h"
#include "framework/userdata/UserDataMobile.h"

#include <filesystem>
#include <optional>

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

    /// Records a finished level, and saves or tells the player why not.
    SetScoreResult SetScore(int level, int score, int time, bool clearWithoutDeath, bool collectAllScores);
    /// The save file becomes the backup, if its check held. A failure throws, and leaves the save file as it was.
    /// While a file whose records may not be in play cannot be read, nothing is written, and the save throws; once it
    /// reads, its records join those in play, the best of each kept.
    void SaveUserData();
    /// The same, but a failure is told to the player once in a run of failures, and the record waits in memory for
    /// the next chance: the next save, leaving a level, going to the background or quitting.
    bool TrySaveUserData();
    /// Saves if the last save, or its backup, failed.
    void SavePending();
    /// Puts `record` in play in place of all progress, as a transfer code does, and saves it as `TrySaveUserData`.
    /// What a file that cannot be read holds is replaced too: once it reads, it is written over, not joined.
    bool ReplaceUserData(UserDataMobile record);
    /// Why the saves fail, while they do.
    std::optional<WriteProblem> SaveProblem() const { return _writes.Problem(); }
    /// The text that carries the progress to another device.
    std::string GetSaveDataCode() const;

    static void Describe(Contract<UserDataManager>& contract);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void LoadUserData();
    void TakeBackWhatReadsAgain();
    void WritePendingBackup();

    /// The backup that a save is to write, or could not write, and when its records were saved.
    struct PendingBackup {
        std::string bytes;
        std::optional<std::filesystem::file_time_type> madeAt;
    };

    WriteFailures _writes{FileNotice::Kind::ProgressNotSaved};
    WriteFailures _backupWrites{FileNotice::Kind::BackupNotSaved};
    std::optional<PendingBackup> _pendingBackup;
    /// Files that could not be read, whose records may be missing from play: nothing is written until they read.
    std::vector<std::string_view> _unread;
    /// The progress in play replaced all before it, and is not yet saved: what a file holds that reads again is not
    /// joined to it.
    bool _isReplacing = false;
};

}  // namespace Corvane::Tumbra2
