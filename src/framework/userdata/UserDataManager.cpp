#include "framework/userdata/UserDataManager.h"

#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataConversion.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr std::string_view SavePath = "UserData/userdata.data";
constexpr std::string_view BackupPath = "UserData/userdata.backup";

/// None when the file is missing, unreadable or damaged.
std::optional<UserDataMobile> TryLoad(std::string_view path)
{
    try {
        return CorvSaveSystem::Load<UserDataMobile>(path);
    } catch (const Error& error) {
        Log::Error("Cannot read {}: {}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace

void UserDataManager::Start()
{
    LevelData::CheckCatalogue(levelDatas);
    LoadUserData();
}

void UserDataManager::LoadUserData()
{
    // A backup on its own is not read: removing the save file is how a player starts afresh.
    std::optional<UserDataMobile> record = TryLoad(SavePath);
    if (!record && CorvSaveSystem::Exist(SavePath))
        record = TryLoad(BackupPath);
    userData = record.value_or(UserDataMobile());
    userData.CheckUserData();
}

void UserDataManager::SaveUserData() const
{
    // Beside a damaged save file, the backup is the only good copy.
    if (TryLoad(SavePath))
        CorvSaveSystem::Backup(SavePath, BackupPath);
    CorvSaveSystem::Save(userData, SavePath);
}

SetScoreResult UserDataManager::SetScore(int level, int score, int time, bool clearWithoutDeath, bool collectAllScores)
{
    const LevelData& entry = Level(level);
    if (!entry.IsPlayable())  // Its guid may be another level's.
        throw Error("Level {} cannot be played: {}", level, entry.refusal);
    LevelScoreData& record = userData.LevelScoreDatas[entry.guid];
    record.isCleared = true;
    record.clearWithoutDeath |= clearWithoutDeath;
    record.collectAllScores |= collectAllScores;

    SetScoreResult result{.isHighScore = record.highScore < 0 || score > record.highScore,
                          .isHighSpeed = record.highSpeed < 0 || time < record.highSpeed};
    if (result.isHighScore) {
        result.newHighScoreDelta = record.highScore < 0 ? 0 : score - record.highScore;
        record.highScore = score;
    }
    if (result.isHighSpeed) {
        result.newHighSpeedDelta = record.highSpeed < 0 ? 0 : record.highSpeed - time;
        record.highSpeed = time;
    }
    SaveUserData();
    return result;
}

std::string UserDataManager::GetSaveDataCode() const
{
    const UserDataConversion conversion = UserDataConversion::FromUserData(userData);
    const std::string code = conversion.ToShortString();
    Log::Info("{}", conversion.ToString());
    Log::Info("{}", code);
    return code;
}

void UserDataManager::Describe(Contract<UserDataManager>& contract)
{
    contract.Base<SingletonNotDestroy>().Member("levelDatas", &UserDataManager::levelDatas);
}

}  // namespace Corvane::Tumbra2
