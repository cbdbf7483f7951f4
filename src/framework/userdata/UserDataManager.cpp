#include "framework/userdata/UserDataManager.h"

#include "engine/host/storage/FileOperations.h"
#include "framework/files/CheckedFile.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/userdata/UserDataConversion.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using State = CheckedFile::Contents::State;

constexpr std::string_view SavePath = "UserData/userdata.data";
constexpr std::string_view BackupPath = "UserData/userdata.backup";

/// The record that sound bytes hold; none for damaged ones, which are logged. The bytes of a file whose check cannot
/// be read are taken as they read.
std::optional<UserDataMobile> RecordIn(std::string_view path, CheckedFile::Contents& contents)
{
    const bool isRead = contents.state == State::Held || contents.state == State::Unchecked ||
                        (contents.state == State::Unreadable && !contents.bytes.empty());
    if (isRead) {
        try {
            return CorvSaveSystem::LoadByBytes<UserDataMobile>(contents.bytes);
        } catch (const DataError& error) {
            contents = {.state = State::Damaged, .problem = error.what()};
        }
    }
    if (contents.state == State::Damaged)
        Log::Error("Cannot read {}: {}", path, contents.problem);
    if (contents.state == State::Unreadable)
        Log::Error("{}; nothing is written over it until it reads", contents.problem);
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

/// What a file gave at the start.
struct Found {
    std::optional<UserDataMobile> record;
    CheckedFile::Contents contents;
};

/// A damaged file is kept aside in `kept`. One that cannot be moved stays where it is, and is named as it is: no save
/// replaces it, since a save must move it first. One that cannot be read stays as it is.
Found Load(std::string_view path, std::vector<std::string>& kept)
{
    Found found{.contents = CheckedFile::Read(path)};
    found.record = RecordIn(path, found.contents);
    if (found.contents.state == State::Damaged) {
        try {
            kept.push_back(KeepDamaged(path));
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
            kept.push_back(std::filesystem::path(path).filename().string());
        }
    }
    return found;
}

/// The best of both, level by level: a record that is in either is kept.
void TakeTheBestOf(UserDataMobile& into, const UserDataMobile& from)
{
    for (const auto& [guid, theirs] : from.LevelScoreDatas) {
        LevelScoreData& ours = into.LevelScoreDatas[guid];
        ours.isCleared |= theirs.isCleared;
        ours.collectAllScores |= theirs.collectAllScores;
        ours.clearWithoutDeath |= theirs.clearWithoutDeath;
        ours.highScore = std::max(ours.highScore, theirs.highScore);
        if (theirs.highSpeed >= 0 && (ours.highSpeed < 0 || theirs.highSpeed < ours.highSpeed))
            ours.highSpeed = theirs.highSpeed;
    }
}

std::string DateText(const DateTime& time)
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

/// When the backup's records were saved: a backup keeps the time of the save that it copies.
std::string BackupDate()
{
    std::string date;
    if (CorvSaveSystem::Exist(BackupPath))
        Guard("Dating the backup", [&] { date = DateText(CorvSaveSystem::GetLastWriteTime(BackupPath)); });
    return date;
}

FileNotice Unreadable(const CheckedFile::Contents& contents, std::string backupDate)
{
    return {.kind = FileNotice::Kind::ProgressUnreadable,
            .backupDate = std::move(backupDate),
            .keptNames = {contents.unreadName},
            .reading = ReadProblemOf(contents.error)};
}

/// What the player hears of a start whose save gave no record, and whose backup was read in its place; none for a
/// first start.
std::optional<FileNotice> NoticeOf(const Found& save, const Found& backup, std::string backupDate,
                                   std::vector<std::string> kept)
{
    using Kind = FileNotice::Kind;
    const State saveState = save.contents.state;
    const State backupState = backup.contents.state;
    if (saveState == State::Unreadable)
        return Unreadable(save.contents, backup.record ? std::move(backupDate) : "");
    if (backupState == State::Unreadable)
        return Unreadable(backup.contents, "");
    if (saveState == State::Missing && backup.record)
        return FileNotice{.kind = Kind::ProgressMissing, .backupDate = std::move(backupDate)};
    if (saveState == State::Missing && backupState == State::Damaged)
        return FileNotice{.kind = Kind::ProgressMissing, .keptNames = std::move(kept)};
    if (saveState == State::Damaged && backup.record)
        return FileNotice{
            .kind = Kind::ProgressFromBackup, .backupDate = std::move(backupDate), .keptNames = std::move(kept)};
    if (saveState == State::Damaged)
        return FileNotice{.kind = Kind::ProgressStartedAfresh, .keptNames = std::move(kept)};
    return std::nullopt;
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
    const Found save = Load(SavePath, kept);
    std::optional<UserDataMobile> record = save.record;
    const State saveState = save.contents.state;
    if (saveState == State::Unreadable)
        _unread.push_back(SavePath);
    // A missing save is not the player's wish to start afresh: a failed save may have left it so, beside the backup.
    if (!record) {
        std::string backupDate = BackupDate();
        const Found backup = Load(BackupPath, kept);
        if (backup.contents.state == State::Unreadable)
            _unread.push_back(BackupPath);
        record = backup.record;
        if (std::optional<FileNotice> notice = NoticeOf(save, backup, std::move(backupDate), kept))
            FileNotices::Post(std::move(*notice));
    } else if (saveState == State::Unreadable) {  // Its check: the save is taken as it reads.
        FileNotices::Post(Unreadable(save.contents, ""));
    }
    if (!_unread.empty())
        _writes.FailTold();  // The saves that wait for the files to read again are part of that notice.

    userData = record.value_or(UserDataMobile());
    userData.CheckUserData();
    // The next start would find no save, or a damaged one it must move first: the progress taken from the backup is
    // saved at once under the save's name.
    if (record && saveState != State::Held && saveState != State::Unchecked && _unread.empty() &&
        !CorvSaveSystem::Exist(SavePath))
        TrySaveUserData();
}

void UserDataManager::TakeBackWhatReadsAgain()
{
    for (auto path = _unread.begin(); path != _unread.end();) {
        CheckedFile::Contents contents = CheckedFile::Read(*path);
        if (contents.state == State::Unreadable) {
            ++path;
            continue;
        }
        if (const std::optional<UserDataMobile> record = RecordIn(*path, contents); record && _isReplacing) {
            Log::Info("{} reads again; the progress put in play since replaces its records", *path);
        } else if (record) {
            TakeTheBestOf(userData, *record);
            Log::Info("{} reads again, and its records are back in play", *path);
        } else if (contents.state == State::Damaged) {
            KeepDamaged(*path);  // Should it fail, the file is tried again at the next save.
        }
        path = _unread.erase(path);
    }
    if (!_unread.empty())
        throw FileError(std::make_error_code(std::errc::io_error),
                        fmt::format("Nothing is saved while {} cannot be read", _unread.front()));
}

void UserDataManager::SaveUserData()
{
    TakeBackWhatReadsAgain();
    // Only a save file whose check holds may replace the backup, which is else the only good copy: one that has no
    // check, or a damaged one, reads as it is, and may be damaged itself.
    // What the save holds is in play already, read at the start or written since, or replaced on purpose by a
    // transfer code: one that cannot be read now is not written over, but its records are not taken back later.
    CheckedFile::Contents current = CheckedFile::Read(SavePath);
    const std::optional<UserDataMobile> onDisk = RecordIn(SavePath, current);
    if (current.state == State::Unreadable)
        throw FileError(current.error, current.problem);
    if (onDisk && current.state == State::Held)
        _pendingBackup = {std::move(current.bytes), CheckedFile::WrittenAt(SavePath)};
    else if (current.state == State::Damaged)
        KeepDamaged(SavePath);

    std::optional<FileError> backupFailure;
    try {
        WritePendingBackup();
    } catch (const FileError& error) {
        backupFailure = error;
    }
    CheckedFile::Write(SavePath, CorvSaveSystem::SaveAsBytes(userData));
    _isReplacing = false;
    // Told only once the save is written: a save that fails says enough.
    _backupWrites.Try(BackupPath, [&] {
        if (backupFailure)
            throw *backupFailure;
    });
}

void UserDataManager::WritePendingBackup()
{
    if (!_pendingBackup)
        return;
    CheckedFile::Write(BackupPath, _pendingBackup->bytes, _pendingBackup->madeAt);
    _pendingBackup.reset();
}

bool UserDataManager::ReplaceUserData(UserDataMobile record)
{
    userData = std::move(record);
    _isReplacing = true;
    return TrySaveUserData();
}

bool UserDataManager::TrySaveUserData()
{
    return _writes.Try(SavePath, [this] { SaveUserData(); });
}

void UserDataManager::SavePending()
{
    if (_writes.IsFailing() || !_unread.empty())
        TrySaveUserData();
    else if (_pendingBackup)
        _backupWrites.Try(BackupPath, [this] { WritePendingBackup(); });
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
