/*
 * Turns system errors into the reasons a player is told, and queues notices until a screen takes
 * them. WriteFailures runs a write, logs each FileError, and posts a notice only when a run of
 * failures begins. The queue is shared by the whole program and has no lock.
 */
#include "framework/files/FileNotices.h"

#include "engine/core/Log.h"
#include "engine/host/storage/FileOperations.h"
#include "framework/Namespaces.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <utility>

namespace Corvane::Tumbra2 {
namespace {

std::deque<FileNotice>& Queue()
{
    // Made at first use, so a notice can be posted however early in the start.
    static std::deque<FileNotice> queue;
    return queue;
}

}  // namespace

WriteProblem WriteProblemOf(std::error_code code)
{
    // The errno values below have their meaning only in these two categories; the same number
    // elsewhere may mean something else.
    if (code.category() != std::generic_category() && code.category() != std::system_category())
        return WriteProblem::Failed;
    switch (code.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteProblem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return WriteProblem::ReadOnly;
    case ENOTDIR:
    case EEXIST: return WriteProblem::NotAFolder;
    default: return WriteProblem::Failed;
    }
}

ReadProblem ReadProblemOf(std::error_code code)
{
    if (code.category() != std::generic_category() && code.category() != std::system_category())
        return ReadProblem::Failed;
    switch (code.value()) {
    case EACCES:
    case EPERM: return ReadProblem::NotAllowed;
    case EISDIR:
    case EINVAL:
    case ENXIO:
    case ENODEV: return ReadProblem::NotAFile;
    default: return ReadProblem::Failed;
    }
}

void FileNotices::Post(FileNotice notice)
{
    // Two files that fail for one reason, such as the settings and the preferences on a full disk, are told once.
    if (std::ranges::find(Queue(), notice) == Queue().end())
        Queue().push_back(std::move(notice));
}

std::optional<FileNotice> FileNotices::Take()
{
    // Once taken, a notice no longer counts as waiting, so an equal one can be posted again.
    if (Queue().empty())
        return std::nullopt;
    FileNotice notice = std::move(Queue().front());
    Queue().pop_front();
    return notice;
}

bool WriteFailures::Try(std::string_view what, const std::function<void()>& write)
{
    try {
        write();
        // A write that works ends the run, so the next failure is told afresh. Exceptions other
        // than FileError pass through and leave the run as it was.
        _failing.reset();
        return true;
    } catch (const FileError& error) {
        if (_logged.empty())
            Log::Error("Cannot save {}: {}", what, error.what());
        else
            Log::Error("{}{}", _logged, error.what());
        const WriteProblem problem = WriteProblemOf(error.Code());
        // The newest problem is stored, but only an empty earlier value leads to a post. A full
        // disk followed by a read-only folder posts DiskFull once, while Problem() then answers
        // ReadOnly. FailTold fills the value beforehand, which keeps the run quiet.
        if (!std::exchange(_failing, problem))
            FileNotices::Post({.kind = _kind, .problem = problem});
        return false;
    }
}

}  // namespace Corvane::Tumbra2
