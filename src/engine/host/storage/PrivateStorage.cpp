#include "engine/host/storage/PrivateStorage.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Corvane::Engine {
namespace {

namespace fs = std::filesystem;

/// Unique in the process and, by the process's number, among the games that ever share a folder at once.
fs::path TemporaryFor(const fs::path& file)
{
    static std::atomic<unsigned> written = 0;
    return fmt::format("{}.{}-{}{}", file.string(), getpid(), written++, PrivateStorage::TemporaryEnding);
}

/// A temporary file of the game's own: "settings.json.4711-3.temp", or "settings.json.temp" beside the file it was
/// for, as earlier games named it. Other files that end in ".temp" are none of these.
bool IsLeftover(const fs::path& file)
{
    const std::string name = file.filename().string();
    if (!name.ends_with(PrivateStorage::TemporaryEnding))
        return false;
    const std::string_view stem =
        std::string_view(name).substr(0, name.size() - PrivateStorage::TemporaryEnding.size());
    const std::size_t dash = stem.rfind('-');
    const std::size_t dot = stem.rfind('.', dash);
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    if (dash != std::string_view::npos && dot != std::string_view::npos && dot > 0 &&
        isNumber(stem.substr(dot + 1, dash - dot - 1)) && isNumber(stem.substr(dash + 1)))
        return true;
    std::error_code unreadable;
    return !stem.empty() && fs::is_regular_file(file.parent_path() / stem, unreadable);
}

}  // namespace

PrivateStorage::PrivateStorage(const fs::path& folder) : _folder(fs::absolute(folder).lexically_normal())
{
    if (!_folder.has_filename())
        _folder = _folder.parent_path();
    Claim();
}

PrivateStorage::~PrivateStorage()
{
    if (_lock >= 0)
        close(_lock);
}

void PrivateStorage::Claim()
{
    std::error_code error;
    fs::create_directories(_folder, error);
    const fs::path lockFile = _folder / LockName;
    // Not waiting, should a pipe or a device stand at the name.
    _lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_lock < 0) {
        Log::Warning("The data folder {} cannot be locked: {}", _folder.string(), std::strerror(errno));
        return;
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        const int number = errno;
        close(std::exchange(_lock, -1));
        if (number == EWOULDBLOCK)
            throw FolderInUse("Another copy of the game is using the data folder {}", _folder.string());
        Log::Warning("The data folder {} cannot be locked: {}", _folder.string(), std::strerror(number));
        return;
    }
    RemoveLeftovers();
}

void PrivateStorage::RemoveLeftovers() const
{
    std::error_code error;
    // The game writes in the folder and in the folders right below it; what lies deeper, as in a damaged folder kept
    // aside, is not its to remove.
    for (auto entry = fs::recursive_directory_iterator(_folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (entry.depth() > 0)
            entry.disable_recursion_pending();
        if (entry->is_regular_file(error) && IsLeftover(entry->path()) && fs::remove(entry->path(), error))
            Log::Info("Removed {}, which an earlier run left behind", entry->path().string());
    }
}

fs::path PrivateStorage::PathOf(std::string_view relative) const
{
    const fs::path below = fs::path(relative).relative_path().lexically_normal();
    if (std::ranges::count(below, "..") > 0 || relative.find('\0') != std::string_view::npos)
        throw FileError("The path '{}' leads outside the game's storage", relative);
    return _folder / below;
}

void PrivateStorage::WriteAtomically(const fs::path& file, std::string_view bytes) const
{
    const fs::path folder = fs::absolute(file).parent_path();
    const fs::path temporary = TemporaryFor(file);
    _files->CreateFolders(folder);
    try {
        _files->Write(temporary, bytes);
        _files->Sync(temporary);
        _files->Rename(temporary, file);
    } catch (const FileError&) {
        try {
            _files->Remove(temporary);
        } catch (const FileError& leftover) {
            Log::Warning("{}", leftover.what());
        }
        throw;
    }

    // Until the folder's list of names is on the disk, a power cut may bring the old file back. Some file systems
    // cannot sync a folder at all, and say so; that is no failure of the write.
    try {
        _files->Sync(folder);
    } catch (const FileError& unsynced) {
        const int number = unsynced.Code().value();
        if (number != EINVAL && number != ENOTSUP && number != EBADF && number != EISDIR)
            throw;
        Log::Warning("{}", unsynced.what());
    }
}

}  // namespace Corvane::Engine
