#pragma once

#include "engine/host/storage/FileOperations.h"

#include <memory>

namespace Corvane::Engine {

/// The folder in which the game keeps the player's files.
class PrivateStorage {
public:
    explicit PrivateStorage(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return _folder; }
    /// Below the folder, whether or not `relative` begins with a slash. A path that would leave it throws.
    std::filesystem::path PathOf(std::string_view relative) const;

    /// Whatever fails, and whenever the power goes, `file` holds all of its old bytes or all of the new.
    /// Takes a full path, makes the folders above it, and goes by way of that path followed by ".temp".
    /// Throws `FileError`.
    void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) const;

    /// For reading, and all else.
    FileOperations& Files() const { return *_files; }
    void SetFiles(std::unique_ptr<FileOperations> files) { _files = std::move(files); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<FileOperations> _files = std::make_unique<FileOperations>();
};

}  // namespace Corvane::Engine
