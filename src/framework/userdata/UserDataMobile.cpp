/*
 * Answers questions about the player's progress by joining two sources: the records held here,
 * keyed by guid, and the catalogue that the user-data manager owns. A level number is turned into
 * a catalogue entry first and into a record second, so the manager must exist, with its catalogue
 * filled, before these queries run. The time helpers need neither.
 */
#include "framework/userdata/UserDataMobile.h"

#include "engine/core/NumberText.h"
#include "framework/userdata/UserDataManager.h"

namespace Corvane::Tumbra2 {
namespace {

const std::vector<std::shared_ptr<LevelData>>& Catalogue()
{
    return UserDataManager::Instance()->levelDatas;
}

}  // namespace

void UserDataMobile::CheckUserData()
{
    for (const auto& level : Catalogue())
        if (Require(level).IsPlayable())  // A refused entry may carry the guid of another level.
            LevelScoreDatas[level->guid];
}

const LevelScoreData* UserDataMobile::GetLevelScoreData(int level) const
{
    const LevelData& entry = UserDataManager::Instance()->Level(level);
    return entry.IsPlayable() ? LevelScoreDatas.Find(entry.guid) : nullptr;
}

int UserDataMobile::GetBestRecord(bool isHs, int level) const
{
    if (!CheckCleared(level))
        return LevelScoreData::NoRecord;
    // A cleared level has a record, so the pointer cannot be null past the check above.
    const LevelScoreData& record = *GetLevelScoreData(level);
    return isHs ? record.highScore : record.highSpeed;
}

bool UserDataMobile::CheckCleared(int level) const
{
    const LevelScoreData* record = GetLevelScoreData(level);
    return record && record->isCleared;
}

LevelClearCount UserDataMobile::GetLevelClearCount() const
{
    LevelClearCount count{.totalCount = static_cast<int>(Catalogue().size())};
    // Level numbers start at 1. A level that cannot be played counts in the total but never as
    // cleared.
    for (int level = 1; level <= count.totalCount; ++level)
        count.clearCount += CheckCleared(level);
    return count;
}

QuestClearCount UserDataMobile::GetQuestClearCount() const
{
    QuestClearCount count;
    for (const auto& level : Catalogue()) {
        count.questClearCount += Require(level).GetQuestClearCount();
        count.questTotalCount += LevelData::QuestCount;
        count.challengeClearCount += level->GetChallengeClearCount();
        // Each level has one challenge, whereas its quests add `QuestCount` to their total.
        ++count.challengeTotalCount;
    }
    return count;
}

int UserDataMobile::GetMaxDeathCountByDifficulty(LevelData::LevelDifficulty difficulty)
{
    // Indexed by the difficulty, so the order must follow the enumeration.
    constexpr std::array Deaths{0, 1, 2, 3, 5};
    return At(Deaths, difficulty, "difficulty");
}

ClockTime UserDataMobile::CsToHourMinuteSecondMSecond(int cs)
{
    const int seconds = cs / 100;
    // 366143 gives 3661 whole seconds, hence 1 h, 1 min, 1 s, and the remaining 43 centiseconds
    // become 430 ms.
    return {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, cs % 100 * 10};
}

std::string UserDataMobile::CsToTimeString(int cs)
{
    const auto [hour, minute, second, ms] = CsToHourMinuteSecondMSecond(cs);
    const auto two = [](int value) { return NumberText::Padded(value, 2); };
    // Exactly 24 hours wraps to hour 0 and so takes the short form, "00:00.00".
    return hour > 0 ? fmt::format("{}:{}:{}", two(hour), two(minute), two(second))
                    : fmt::format("{}:{}.{}", two(minute), two(second), two(ms / 10));
}

void UserDataMobile::Describe(Contract<UserDataMobile>& contract)
{
    contract.Member("createdTime", &UserDataMobile::createdTime)
        .Member("LevelScoreDatas", &UserDataMobile::LevelScoreDatas)
        .Member("version", &UserDataMobile::version);
}

}  // namespace Corvane::Tumbra2
