#include "framework/files/FileNotices.h"

#include "engine/core/Log.h"
#include "engine/host/storage/FileOperations.h"
#include "framework/Namespaces.h"

#include <cerrno>
#include <deque>
#include <utility>

namespace Corvane::Tumbra2 {
namespace {

std::deque<FileNotice>& Queue()
{
    static std::deque<FileNotice> queue;
    return queue;
}

}  // namespace

WriteProblem WriteProblemOf(std::error_code code)
{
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

void FileNotices::Post(FileNotice notice)
{
    Queue().push_back(std::move(notice));
}

std::optional<FileNotice> FileNotices::Take()
{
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
        _failing.reset();
        return true;
    } catch (const FileError& error) {
        Log::Error("Cannot save {}: {}", what, error.what());
        const WriteProblem problem = WriteProblemOf(error.Code());
        if (!std::exchange(_failing, problem))
            FileNotices::Post({.kind = _kind, .problem = problem});
        return false;
    }
}

}  // namespace Corvane::Tumbra2
