#include "framework/userdata/UserDataManager.h"

#include "engine/host/storage/FileOperations.h"
#include "framework/files/CheckedFile.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataConversion.h"

namespace Corvane::Tumbra2 {
namespace {

using State = CheckedFile::Contents::State;

constexpr std::string_view SavePath = "UserData/userdata.data";
constexpr std::string_view BackupPath = "UserData/userdata.backup";

/// The record that sound bytes hold; none for damaged ones, which are logged.
std::optional<UserDataMobile> RecordIn(std::string_view path, CheckedFile::Contents& contents)
{
    if (contents.state == State::Held || contents.state == State::Unchecked) {
        try {
            return CorvSaveSystem::LoadByBytes<UserDataMobile>(contents.bytes);
        } catch (const DataError& error) {
            contents = {State::Damaged, {}, error.what()};
        }
    }
    if (contents.state == State::Damaged)
        Log::Error("Cannot read {}: {}", path, contents.problem);
    return std::nullopt;
}

/// A damaged file is renamed out of the way of later saves, with the time, and answers its new name.
std::string KeepDamaged(std::string_view path)
{
    const DateTime now = DateTime::Now();
    const std::string name =
        CheckedFile::KeepAside(path, fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month,
                                                 now.day, now.hour, now.minute, now.second));
    Log::Warning("The damaged {} is kept as {}", path, name);
    return name;
}

/// None when the file is missing, or damaged and kept aside in `kept`. A damaged file that cannot be moved stays
/// where it is, and is named as it is: no save replaces it, since a save must move it first.
std::optional<UserDataMobile> Load(std::string_view path, std::vector<std::string>& kept)
{
    CheckedFile::Contents contents = CheckedFile::Read(path);
    std::optional<UserDataMobile> record = RecordIn(path, contents);
    if (contents.state == State::Damaged) {
        try {
            kept.push_back(KeepDamaged(path));
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
            kept.push_back(std::filesystem::path(path).filename().string());
        }
    }
    return record;
}

std::string DateText(const DateTime& time)
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

}  // namespace

void UserDataManager::Start()
{
    LevelData::CheckCatalogue(levelDatas);
    LoadUserData();
}

void UserDataManager::LoadUserData()
{
    std::vector<std::string> kept;
    std::optional<UserDataMobile> record = Load(SavePath, kept);
    // A backup on its own is not read: removing the save file is how a player starts afresh.
    if (!kept.empty()) {
        std::string backupDate;
        if (CorvSaveSystem::Exist(BackupPath))
            Guard("Dating the backup", [&] { backupDate = DateText(CorvSaveSystem::GetLastWriteTime(BackupPath)); });
        record = Load(BackupPath, kept);
        if (record)
            FileNotices::Post(
                {.kind = FileNotice::Kind::ProgressFromBackup, .backupDate = backupDate, .keptNames = kept});
        else
            FileNotices::Post({.kind = FileNotice::Kind::ProgressStartedAfresh, .keptNames = kept});
    }
    userData = record.value_or(UserDataMobile());
    userData.CheckUserData();
    // With the damaged save moved aside, the next start would find only the backup, and leave it unread: the
    // progress taken from it is saved at once.
    if (record && !kept.empty() && !CorvSaveSystem::Exist(SavePath))
        TrySaveUserData();
}

void UserDataManager::SaveUserData() const
{
    // Only a save file whose check holds may replace the backup, which is else the only good copy: one that has no
    // check, or a damaged one, reads as it is, and may be damaged itself.
    CheckedFile::Contents current = CheckedFile::Read(SavePath);
    if (RecordIn(SavePath, current) && current.state == State::Held) {
        try {
            CheckedFile::Write(BackupPath, current.bytes);
        } catch (const FileError& error) {
            Log::Error("Cannot back up {}: {}", SavePath, error.what());
        }
    } else if (current.state == State::Damaged) {
        KeepDamaged(SavePath);
    }
    CheckedFile::Write(SavePath, CorvSaveSystem::SaveAsBytes(userData));
}

bool UserDataManager::TrySaveUserData()
{
    return _writes.Try(SavePath, [this] { SaveUserData(); });
}

void UserDataManager::SavePending()
{
    if (_writes.IsFailing())
        TrySaveUserData();
}

void UserDataManager::OnApplicationPause(bool paused)
{
    if (paused)
        SavePending();
}

void UserDataManager::OnDestroy()
{
    if (IsInstance())
        SavePending();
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
    TrySaveUserData();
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
