#pragma once

#include "engine/core/Errors.h"

#include <filesystem>
#include <optional>

namespace Corvane::Engine {

/// The system refused a file operation.
class FileError : public Error {
public:
    using Error::Error;
};

/// The few steps of which all use of the private storage is made. Each throws `FileError`.
class FileOperations {
public:
    using Path = std::filesystem::path;

    virtual ~FileOperations() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(const Path& file);
    virtual void CreateFolders(const Path& folder);
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Append(const Path& file, std::string_view bytes);
    /// Returns when the file, or the folder's list of names, is on the disk.
    virtual void Sync(const Path& fileOrFolder);
    /// Replaces `to`.
    virtual void Rename(const Path& from, const Path& to);
    /// A missing file is no error.
    virtual void Remove(const Path& file);
};

}  // namespace Corvane::Engine
