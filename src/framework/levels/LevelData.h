#pragma once

#include "engine/scene/Resources.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

struct UnlockCondition {
    enum class UnlockConditionType { None, LevelClear };

    UnlockConditionType conditionType = UnlockConditionType::None;
    int targetLevel = 0;

    static void Describe(Contract<UnlockCondition>& contract);
};
void Describe(EnumContract<UnlockCondition::UnlockConditionType>& contract);

/// A built-in level's entry in the catalogue.
struct LevelData {
    enum class LevelDifficulty { Easy, Normal, Hard, Expert, Master };

    std::string guid;  ///< The key of its record in the save file.
    int level = 0;     ///< From 1.
    LocalizedString levelName;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    UnlockCondition unlockCondition;
    std::shared_ptr<LevelData> nextLevel;
    bool comingSoon = false;
    int scoreLine1 = 0;  ///< The time to beat, in centiseconds.
    std::string tip;

    static std::shared_ptr<LevelData> LoadResource(const std::string& path);
    static void Describe(Contract<LevelData>& contract);
};
void Describe(EnumContract<LevelData::LevelDifficulty>& contract);

}  // namespace Corvane::Tumbra2
