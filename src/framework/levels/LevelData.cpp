/*
 * Loads the built-in levels and decides for the whole list which of them can be played.
 * LoadResource turns an unreadable file into an entry with a refusal, and CheckCatalogue refuses
 * further entries for their place, their unlock condition or their guid. A refusal is a text that
 * is not empty; IsPlayable tests it, and CheckStatus puts it before locks and records. Scores and
 * clears are not kept here but asked of the user data by level number, which is why a playable
 * level's number must be its place in the list.
 */
#include "framework/levels/LevelData.h"

#include "engine/core/Random.h"
#include "framework/userdata/UserDataManager.h"

#include <algorithm>
#include <map>

namespace Corvane::Tumbra2 {

void Describe(EnumContract<UnlockCondition::UnlockConditionType>& contract)
{
    // The names come without their enumerators, so they must stand in the order of the enum.
    contract.Values({"None", "LevelClear"});
}

bool UnlockCondition::CheckUnlocked() const
{
    if (conditionType == UnlockConditionType::LevelClear)
        return UserDataManager::Instance()->userData.CheckCleared(targetLevel);
    // A value that is neither of the two types counts as locked.
    return conditionType == UnlockConditionType::None;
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

const LevelScoreData* LevelData::GetLevelScoreData() const
{
    return UserDataManager::Instance()->userData.GetLevelScoreData(level);
}

int LevelData::GetBestScore(bool isHs) const
{
    return UserDataManager::Instance()->userData.GetBestRecord(isHs, level);
}

// The order of the enumerators matters, since CheckUnlocked takes everything from Unlocked upwards
// as open.
LevelData::LevelDataStatus LevelData::CheckStatus() const
{
    if (!IsPlayable())
        return LevelDataStatus::Unavailable;
    if (comingSoon || !unlockCondition.CheckUnlocked())
        return LevelDataStatus::Locked;
    // Reached only by a playable, open level. Unlike GetQuestClearArray, which takes a missing
    // record as nothing done, this requires one.
    return Require(GetLevelScoreData()).isCleared ? LevelDataStatus::Cleared : LevelDataStatus::Unlocked;
}

std::array<bool, LevelData::QuestCount + 1> LevelData::GetQuestClearArray() const
{
    const LevelScoreData* found = GetLevelScoreData();
    if (!found)
        return {};
    const LevelScoreData& record = *found;
    // NoRecord is -1 and would pass as a very fast time, hence the test against zero. With a line
    // of 6000, a time of 6000 still counts and 6001 does not.
    const bool isInTime = record.isCleared && record.highSpeed >= 0 && record.highSpeed <= scoreLine1;
    return {record.isCleared, record.clearWithoutDeath, record.collectAllScores, isInTime};
}

int LevelData::GetQuestClearCount() const
{
    const auto isDone = GetQuestClearArray();
    // Stops before the last element, the challenge: {true, false, true, true} gives 2.
    return static_cast<int>(std::count(isDone.begin(), isDone.begin() + QuestCount, true));
}

std::string_view LevelData::GetDifficultyShortText(LevelDifficulty difficulty)
{
    constexpr std::array Texts{"E", "N", "H", "EX", "M"};
    return At(Texts, difficulty, "difficulty");
}

void LevelData::GenerateGuid()
{
    Log::Info("{}", NewGuid());
}

std::shared_ptr<LevelData> LevelData::LoadResource(const std::string& path)
{
    std::shared_ptr<LevelData> entry;
    // Only a DataError becomes a refused entry; other exceptions go on to the caller. The
    // refusal's kind stays Damaged, its initial value.
    try {
        entry = Resources::LoadRecord<LevelData>(path);
    } catch (const DataError& error) {
        entry = std::make_shared<LevelData>();
        entry->refusal = error.what();
    }
    // Set on both ways out, because CheckCatalogue compares entries by path and names them by it
    // in its messages.
    entry->path = path + ".json";
    return entry;
}

void LevelData::Refuse(RefusalKind kind, std::string why)
{
    // The text is what makes the level unplayable, so an empty one would leave it playable
    // whatever the kind.
    refusal = std::move(why);
    refusalKind = kind;
}

std::string_view LevelData::RefusalTextKey() const
{
    // Indexed by RefusalKind, so a new kind needs its key at the same position.
    constexpr std::array Keys{"Play/LoadFailedDamaged", "Play/LoadFailedSharesIdentity", "Play/LoadFailedWaits"};
    return At(Keys, refusalKind, "refusalKind");
}

namespace {

/// A name that English lacks would show as its key on the card and the loading screen, and none would show nothing.
void CheckName(const LevelData& entry)
{
    if (entry.levelName.IsEmpty())
        Log::Warning("{}: field 'levelName': it is missing, so the level has no title", entry.path);
    else if (const std::optional<std::string> missing = Localization::CheckEnglish(entry.levelName.entry))
        Log::Warning("{}: field 'levelName': {}", entry.path, *missing);
}

}  // namespace

void LevelData::CheckCatalogue(std::vector<std::shared_ptr<LevelData>>& catalogue)
{
    // Points to entries that the catalogue owns. Only entries still playable at the guid check get
    // in, so a refused one does not claim its guid.
    std::map<std::string, const LevelData*, std::less<>> byGuid;
    const auto waitsForLevel = [](const LevelData& level) {
        return level.unlockCondition.conditionType == UnlockCondition::UnlockConditionType::LevelClear;
    };
    // The level that must be cleared before this one opens, where the list has one of that number.
    const auto waitedFor = [&](const LevelData& level) -> const LevelData* {
        // Targets count from 1. In a list of ten, 10 gives catalogue[9], while 0 and 11 give null.
        // The test for below 1 comes first, so the cast does not see a negative number.
        const int target = level.unlockCondition.targetLevel;
        if (!waitsForLevel(level) || target < 1 || static_cast<std::size_t>(target) > catalogue.size())
            return nullptr;
        return catalogue[target - 1].get();
    };
    for (int place = 1; std::shared_ptr<LevelData> & listed : catalogue) {
        // A file named twice is read once: the second place gets an entry of its own, which alone is refused.
        if (const auto earlier = std::ranges::find(catalogue.begin(), catalogue.begin() + (place - 1), listed);
            earlier != catalogue.begin() + (place - 1)) {
            // Copied before the pointer is replaced, since the new entry starts without a path.
            // The first place keeps the shared entry untouched.
            const std::string path = Require(listed).path;
            listed = std::make_shared<LevelData>();
            listed->path = path;
            listed->refusal = fmt::format("{}: the list of levels in {}.json names it at {} and again at {}", path,
                                          CatalogueFile, earlier - catalogue.begin() + 1, place);
            listed->refusalKind = RefusalKind::SharesIdentity;
        }
        LevelData& entry = Require(listed);
        // From here on each check asks IsPlayable first, so an entry keeps the first reason found
        // and is logged once.
        if (entry.IsPlayable() && entry.level != place)
            entry.Refuse(
                RefusalKind::SharesIdentity,
                fmt::format("{}: field 'level': it is {}, but its place in the list of levels in {}.json is {}",
                            entry.path, entry.level, CatalogueFile, place));
        if (const int target = entry.unlockCondition.targetLevel; entry.IsPlayable() && waitsForLevel(entry)) {
            const LevelData* waited = waitedFor(entry);
            if (!waited)
                entry.Refuse(
                    RefusalKind::WaitsForMissing,
                    fmt::format("{}: field 'unlockCondition': there is no level {} to clear; the levels are 1 to {}",
                                entry.path, target, catalogue.size()));
            // Follows the chain of conditions. If 1 waits for 2 and 2 for 1, entry 1 goes to 2 and
            // then back to itself. The step limit ends a walk that enters a circle without this
            // entry in it.
            for (std::size_t step = 0; waited && waited != &entry && step < catalogue.size(); ++step)
                waited = waitedFor(*waited);
            if (waited == &entry)  // It would stay locked for good.
                entry.Refuse(
                    RefusalKind::WaitsForMissing,
                    fmt::format("{}: field 'unlockCondition': it opens when level {} is cleared, {}, so it never opens",
                                entry.path, target,
                                target == place ? "which is itself" : "which in the end waits for it"));
        }
        if (entry.IsPlayable() && entry.guid.empty())  // Its record would have no key of its own.
            entry.Refuse(
                RefusalKind::Damaged,
                fmt::format("{}: field 'guid': it is missing, and each level needs one of its own", entry.path));
        if (entry.IsPlayable())
            if (const auto [first, isNew] = byGuid.emplace(entry.guid, &entry); !isNew)
                entry.Refuse(RefusalKind::SharesIdentity,
                             fmt::format("{}: field 'guid': {} has the same guid, and each level needs one of its own",
                                         entry.path, first->second->path));
        if (!entry.IsPlayable()) {
            // Must come after the check of the number against the place, which needs the number as
            // the file gave it.
            entry.level = place;  // Its card and its messages go by its place.
            Log::Error("Level {} cannot be loaded: {}", place, entry.refusal);
        } else {
            CheckName(entry);
        }
        ++place;
    }
    // Compares paths rather than pointers, so a successor held as a separate object of the same
    // file still counts as listed.
    const auto isListed = [&](std::string_view path) {
        return std::ranges::any_of(catalogue, [&](const auto& entry) { return entry->path == path; });
    };
    std::vector<std::string> unlisted;
    for (const std::string& file : Resources::List("Levels", ".json"))
        if (std::string path = file + ".json"; !isListed(path)) {
            Log::Error("{} is not in the list of levels in {}.json, so it cannot be played", path, CatalogueFile);
            unlisted.push_back(std::move(path));
        }
    for (const std::shared_ptr<LevelData>& entry : catalogue) {
        // This copy keeps the successor alive once the entry lets go of it, as the message below
        // still reads it.
        const std::shared_ptr<LevelData> next = entry->nextLevel;
        if (!next || isListed(next->path))
            continue;
        entry->nextLevel = nullptr;
        if (std::ranges::count(unlisted, next->path) == 0)  // Else said above.
            Log::Error("{}: field 'nextLevel': {}", entry->path, next->IsPlayable() ? next->path : next->refusal);
    }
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
        .Member("scoreLine1", &LevelData::scoreLine1, NotBelowZero)
        .Member("tip", &LevelData::tip);
}

}  // namespace Corvane::Tumbra2
