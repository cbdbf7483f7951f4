#pragma once

#include "engine/host/storage/PrivateStorage.h"

#include <cerrno>
#include <cstring>

namespace Corvane::Testing {

/// Real files, but one chosen operation fails. A failing write leaves half of its bytes, as a full disk would.
class FailingFiles final : public Engine::FileOperations {
public:
    int operations = 0;           ///< So far.
    int failAt = -1;              ///< Counted from 0.
    bool staysBroken = false;     ///< All later operations fail too, as when the power goes.
    int error = ENOSPC;           ///< What the system answers.
    bool failsClose = false;      ///< Instead, every write gets to `close`, which answers `error`.
    bool refusesRenames = false;  ///< Every rename answers `error`, and all else works: a file that cannot be moved.
    int crashesAt = -1;           ///< From this operation on, all fail, as when the game is killed there.

    static FailingFiles& Install(Engine::PrivateStorage& storage, int failAt)
    {
        storage.SetFiles(std::make_unique<FailingFiles>());
        auto& files = static_cast<FailingFiles&>(storage.Files());
        files.failAt = failAt;
        return files;
    }

    bool HasFailed() const { return failAt >= 0 && operations > failAt; }

    std::optional<std::string> Read(const Path& file, std::size_t largest) override
    {
        return Count(), FileOperations::Read(file, largest);
    }
    void CreateFolders(const Path& folder) override { Count(), FileOperations::CreateFolders(folder); }
    void Append(const Path& file, std::string_view bytes) override { Count(), FileOperations::Append(file, bytes); }
    void Sync(const Path& path) override { Count(), FileOperations::Sync(path); }
    void Rename(const Path& from, const Path& to) override
    {
        if (refusesRenames)
            throw Engine::FileError(std::error_code(error, std::generic_category()), std::strerror(error));
        Count(), FileOperations::Rename(from, to);
    }
    void Remove(const Path& file) override { Count(), FileOperations::Remove(file); }

    void Write(const Path& file, std::string_view bytes) override
    {
        if (operations == failAt && !failsClose)
            FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
        if (!failsClose)
            Count();
        FileOperations::Write(file, bytes);
    }

protected:
    int Close(int descriptor) override
    {
        const int answer = FileOperations::Close(descriptor);
        return failsClose ? error : answer;
    }

private:
    void Count()
    {
        const bool isBroken = (staysBroken && HasFailed()) || (crashesAt >= 0 && operations >= crashesAt);
        if (operations++ == failAt || isBroken)
            throw Engine::FileError(std::error_code(error, std::generic_category()), std::strerror(error));
    }
};

}  // namespace Corvane::Testing
