#include "framework/levels/LevelData.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<UnlockCondition::UnlockConditionType>& contract)
{
    contract.Values({"None", "LevelClear"});
}

void UnlockCondition::Describe(Contract<UnlockCondition>& contract)
{
    contract.Member("conditionType", &UnlockCondition::conditionType)
        .Member("targetLevel", &UnlockCondition::targetLevel);
}

void Describe(EnumContract<LevelData::LevelDifficulty>& contract)
{
    contract.Values({"Easy", "Normal", "Hard", "Expert", "Master"});
}

std::shared_ptr<LevelData> LevelData::LoadResource(const std::string& path)
{
    return Resources::LoadRecord<LevelData>(path);
}

void LevelData::Describe(Contract<LevelData>& contract)
{
    contract.Member("guid", &LevelData::guid)
        .Member("level", &LevelData::level)
        .Member("levelName", &LevelData::levelName)
        .Member("difficulty", &LevelData::difficulty)
        .Member("unlockCondition", &LevelData::unlockCondition)
        .Member("nextLevel", &LevelData::nextLevel)
        .Member("comingSoon", &LevelData::comingSoon)
        .Member("scoreLine1", &LevelData::scoreLine1)
        .Member("tip", &LevelData::tip);
}

}  // namespace Corvane::Tumbra2
