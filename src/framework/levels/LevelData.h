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
    /// The file that lists the entries of the catalogue in their order, without its ".json".
    static constexpr std::string_view CatalogueFile = "Templates/Managers/UserData";

    std::string guid;  ///< The key of its record in the save file.
    int level = 0;     ///< From 1.
    LocalizedString levelName;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    UnlockCondition unlockCondition;
    std::shared_ptr<LevelData> nextLevel;
    bool comingSoon = false;
    int scoreLine1 = 0;  ///< The time to beat, in centiseconds.
    std::string tip;

    std::string path;     ///< The file it was read from, as "Levels/Level02.json".
    std::string refusal;  ///< Why it cannot be played, as logged; empty for a level that can.
    /// What its card tells the player of a refusal, in a few words.
    enum class RefusalKind { Damaged, SharesIdentity, WaitsForMissing };
    RefusalKind refusalKind = RefusalKind::Damaged;

    bool IsPlayable() const { return refusal.empty(); }
    void Refuse(RefusalKind kind, std::string why);
    /// The string that its card shows when it is refused.
    std::string_view RefusalTextKey() const;

    /// The player's record of this level; null when there is none, and for a level that cannot be played.
    const LevelScoreData* GetLevelScoreData() const;
    /// The high score, or else the best time; -1 until the level is cleared.
    int GetBestScore(bool isHs) const;
    /// `Unavailable` for a level that cannot be played.
    LevelDataStatus CheckStatus() const;
    bool CheckUnlocked() const { return CheckStatus() >= LevelDataStatus::Unlocked; }

    /// Cleared, within the deaths allowed, with every score item; and last the challenge: within the time to beat.
    std::array<bool, QuestCount + 1> GetQuestClearArray() const;
    int GetQuestClearCount() const;
    int GetChallengeClearCount() const { return GetQuestClearArray().back(); }

    static std::string_view GetDifficultyShortText(LevelDifficulty difficulty);
    /// Logs a `guid` for a new level.
    static void GenerateGuid();

    /// An entry that cannot be read stands in the catalogue as a level that cannot be played, with what is wrong.
    static std::shared_ptr<LevelData> LoadResource(const std::string& path);
    /// Refuses, with a line each, the entries that cannot be read, whose number is not their place in the catalogue,
    /// that wait for a level that it lacks, whose `guid` an earlier entry has, or that it names a second time. An entry
    /// in "Levels" that the catalogue lacks gets a line, and a successor that the catalogue lacks is dropped.
    static void CheckCatalogue(std::vector<std::shared_ptr<LevelData>>& catalogue);
    static void Describe(Contract<LevelData>& contract);
};
void Describe(EnumContract<LevelData::LevelDifficulty>& contract);

}  // namespace Corvane::Tumbra2
