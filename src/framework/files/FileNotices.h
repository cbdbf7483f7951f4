#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Corvane::Tumbra2 {

/// Why a file could not be written, in the words a player knows.
enum class WriteProblem {
    DiskFull,    ///< No space left on the device, or the quota is spent.
    ReadOnly,    ///< The folder or the file may not be written.
    NotAFolder,  ///< Something that is not a folder stands where the data folder should be.
    Failed,      ///< Any other refusal of the system: an I/O error, a failed close.
};

/// How the system's answer reads to a player.
WriteProblem WriteProblemOf(std::error_code code);

/// Why a file could not be read, though nothing says that what it holds is wrong.
enum class ReadProblem {
    NotAllowed,  ///< The game may not read the file, or its folder.
    NotAFile,    ///< A folder, a pipe, a device or a socket stands at the file's name.
    Failed,      ///< Any other refusal of the system: an I/O error, no memory, too many open files.
};

ReadProblem ReadProblemOf(std::error_code code);

/// Something the player must hear about their files. The framework posts it; the interface shows it on the screen, in
/// the player's language, over the menu or the level, and the game plays on.
struct FileNotice {
    enum class Kind {
        ProgressNotSaved,  ///< `problem` says why. Posted once per run of failures; the record stays in memory.
        SettingsNotSaved,  ///< `problem` says why. Posted once per run of failures.
        SettingsReset,     ///< Some settings could not be read, and went back to their defaults; see `keptNames`.
        /// The first of `keptNames`, the settings or the preferences, could not be read, for `reading`; play goes on
        /// with the defaults.
        SettingsUnreadable,
        ProgressFromBackup,  ///< The save was damaged; play goes on from the backup of `backupDate`; see `keptNames`.
        ProgressStartedAfresh,  ///< The save and its backup were both damaged; both are kept as `keptNames`.
        /// The save was missing; play goes on from the backup of `backupDate`, or afresh when the backup was damaged
        /// too and is kept as `keptNames`.
        ProgressMissing,
        /// The first of `keptNames`, the save, its backup or a check, could not be read, for `reading`. Play goes on
        /// from the backup of `backupDate`, or from the save as it reads (`backupDate` empty, `keptNames` a check), or
        /// else without it; the progress is not saved until it reads again.
        ProgressUnreadable,
        BackupNotSaved,  ///< `problem` says why; the save itself was written. Posted once per run of failures.
    };

    Kind kind = Kind::ProgressNotSaved;
    WriteProblem problem = WriteProblem::Failed;
    std::string backupDate;  ///< When the backup's records were saved, by the player's clock ("2026-12-29 22:56").
    std::vector<std::string> keptNames;  ///< File names of what was kept aside, in the user-data folder.
    ReadProblem reading = ReadProblem::Failed;

    bool operator==(const FileNotice&) const = default;
};

/// Notices wait here until a screen shows them, since the first may come before any canvas exists. Main thread only.
namespace FileNotices {
/// One the same as a notice that waits is not posted again.
void Post(FileNotice notice);
/// The oldest notice not yet shown, which leaves the queue.
std::optional<FileNotice> Take();
}  // namespace FileNotices

/// The writes of one of the player's files, of which a run of failures is told once.
class WriteFailures {
public:
    /// `kind` is `ProgressNotSaved` or `SettingsNotSaved`. A failure is logged as `logged` followed by the error, or
    /// else as a failure to save the file.
    explicit WriteFailures(FileNotice::Kind kind, std::string logged = {}) : _kind(kind), _logged(std::move(logged)) {}

    /// Runs `write`. A `FileError` is logged, posted unless this run of failures was told already, and answers false.
    bool Try(std::string_view what, const std::function<void()>& write);
    /// Since the last write that worked.
    bool IsFailing() const { return _failing.has_value(); }
    /// Why the last write failed, while they fail.
    std::optional<WriteProblem> Problem() const { return _failing; }
    /// The writes fail for a cause that the player has heard of in other words: this run of failures is not told.
    void FailTold()
    {
        if (!_failing)
            _failing = WriteProblem::Failed;
    }

private:
    FileNotice::Kind _kind;
    std::string _logged;
    std::optional<WriteProblem> _failing;
};

}  // namespace Corvane::Tumbra2
