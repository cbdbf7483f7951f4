#pragma once

#include "engine/host/storage/FileOperations.h"

#include <memory>

namespace Corvane::Engine {

/// The folder in which the game keeps the player's files.
class PrivateStorage {
public:
    /// The name, in the folder, of the file that a running game holds locked.
    static constexpr std::string_view LockName = ".lock";
    /// What the names of the game's temporary files end in.
    static constexpr std::string_view TemporaryEnding = ".temp";

    /// Makes the folder if need be, and takes it for this run: a game that already uses it throws `FolderInUse`.
    /// Then removes the temporary files that an earlier run left behind. A folder that cannot be made or locked is
    /// no hindrance here; its writes will fail and say why.
    explicit PrivateStorage(const std::filesystem::path& folder);
    ~PrivateStorage();
    PrivateStorage(const PrivateStorage&) = delete;
    PrivateStorage& operator=(const PrivateStorage&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    /// Below the folder, whether or not `relative` begins with a slash. A path that would leave it throws.
    std::filesystem::path PathOf(std::string_view relative) const;

    /// Whatever fails, and whenever the power goes, `file` holds all of its old bytes or all of the new.
    /// Takes a full path, makes the folders above it, and goes by way of a temporary file of its own beside it.
    /// Returns when the new name is on the disk. Throws `FileError`.
    void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) const;

    /// For reading, and all else.
    FileOperations& Files() const { return *_files; }
    void SetFiles(std::unique_ptr<FileOperations> files) { _files = std::move(files); }

private:
    void Claim();
    void RemoveLeftovers() const;

    std::filesystem::path _folder;
    std::unique_ptr<FileOperations> _files = std::make_unique<FileOperations>();
    int _lock = -1;
};

/// Another game is running on the same data folder.
class FolderInUse : public Error {
public:
    using Error::Error;
};

}  // namespace Corvane::Engine
