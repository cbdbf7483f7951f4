#include "engine/host/storage/PrivateStorage.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Corvane::Engine {

namespace fs = std::filesystem;

PrivateStorage::PrivateStorage(const fs::path& folder) : _folder(fs::absolute(folder).lexically_normal())
{
    if (!_folder.has_filename())
        _folder = _folder.parent_path();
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
    const fs::path temporary = file.string() + ".temp";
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

    // The new bytes are in place by now, and some file systems cannot sync a folder at all.
    try {
        _files->Sync(folder);
    } catch (const FileError& unsynced) {
        Log::Warning("{}", unsynced.what());
    }
}

}  // namespace Corvane::Engine
