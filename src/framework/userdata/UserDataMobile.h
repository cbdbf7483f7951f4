#pragma once

#include "framework/levels/LevelData.h"
#include "framework/values/Values.h"

namespace Corvane::Tumbra2 {

struct LevelClearCount {
    int clearCount = 0, totalCount = 0;
};

struct QuestClearCount {
    int questClearCount = 0, questTotalCount = 0;
    int challengeClearCount = 0, challengeTotalCount = 0;
};

struct ClockTime {
    int hour = 0, minute = 0, second = 0, ms = 0;
};

/// The player's progress, as the save file holds it. Levels go by their numbers in the user-data manager's catalogue.
struct UserDataMobile {
    DateTime createdTime;                                     ///< When a transfer code was last imported.
    OrderedMap<std::string, LevelScoreData> LevelScoreDatas;  ///< By the level's `guid`.
    int version = 0;

    /// Gives every level of the catalogue that can be played a record. Those of other levels stay.
    void CheckUserData();

    /// Null when there is none, and for a level that cannot be played. A level outside the catalogue throws.
    const LevelScoreData* GetLevelScoreData(int level) const;
    /// The high score, or else the best time; -1 until the level is cleared.
    int GetBestRecord(bool isHs, int level) const;
    bool CheckCleared(int level) const;
    LevelClearCount GetLevelClearCount() const;
    QuestClearCount GetQuestClearCount() const;

    static int GetMaxDeathCountByDifficulty(LevelData::LevelDifficulty difficulty);
    /// Whole days are dropped.
    static ClockTime CsToHourMinuteSecondMSecond(int cs);
    /// "01:05.43", and from one hour on "01:00:00".
    static std::string CsToTimeString(int cs);

    static void Describe(Contract<UserDataMobile>& contract);
};

}  // namespace Corvane::Tumbra2
