#pragma once

#include "engine/scene/Resources.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/levels/LevelScoreData.h"

namespace Corvane::Tumbra2 {

struct UnlockCondition {
    enum class UnlockConditionType { None, LevelClear };

    UnlockConditionType conditionType = UnlockConditionType::None;
    int targetLevel = 0;

    bool CheckUnlocked() const;
    static void Describe(Contract<UnlockCondition>& contract);
};
void Describe(EnumContract<UnlockCondition::UnlockConditionType>& contract);

/// A built-in level's entry in the catalogue.
struct LevelData {
    enum class LevelDifficulty { Easy, Normal, Hard, Expert, Master };
    enum class LevelDataStatus { Unavailable, Locked, Unlocked, Cleared };

    static constexpr int QuestCount = 3;  ///< Without the challenge.

    std::string guid;  ///< The key of its record in the save file.
    int level = 0;     ///< From 1.
    LocalizedString levelName;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    UnlockCondition unlockCondition;
    std::shared_ptr<LevelData> nextLevel;
    bool comingSoon = false;
    int scoreLine1 = 0;  ///< The time to beat, in centiseconds.
    std::string tip;

    /// The player's record of this level; null when there is none.
    const LevelScoreData* GetLevelScoreData() const;
    /// The high score, or else the best time; -1 until the level is cleared.
    int GetBestScore(bool isHs) const;
    LevelDataStatus CheckStatus() const;
    bool CheckUnlocked() const { return CheckStatus() != LevelDataStatus::Locked; }

    /// Cleared, within the deaths allowed, with every score item; and last the challenge: within the time to beat.
    std::array<bool, QuestCount + 1> GetQuestClearArray() const;
    int GetQuestClearCount() const;
    int GetChallengeClearCount() const { return GetQuestClearArray().back(); }

    static std::string_view GetDifficultyShortText(LevelDifficulty difficulty);
    /// Logs a `guid` for a new level.
    static void GenerateGuid();

    static std::shared_ptr<LevelData> LoadResource(const std::string& path);
    static void Describe(Contract<LevelData>& contract);
};
void Describe(EnumContract<LevelData::LevelDifficulty>& contract);

}  // namespace Corvane::Tumbra2
