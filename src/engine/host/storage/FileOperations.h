#pragma once

#include "engine/core/Errors.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace Corvane::Engine {

/// The system refused a file operation. `Code` says why, when the system said.
class FileError : public Error {
public:
    using Error::Error;

    FileError(std::error_code code, const std::string& message) : Error(message), _code(code) {}

    std::error_code Code() const { return _code; }

private:
    std::error_code _code;
};

/// The few steps of which all use of the private storage is made. Each throws `FileError`.
class FileOperations {
public:
    using Path = std::filesystem::path;

    /// No file that the game writes comes near this; a larger one is damaged, and is never read whole.
    static constexpr std::size_t LargestFile = 16 << 20;
    static constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);

    virtual ~FileOperations() = default;

    /// None when there is no such file. A file of more than `largest` bytes throws `DataError`, unread. What is not a
    /// plain file (a folder, a pipe, a device, a socket) is never waited on: it throws `FileError`, `EISDIR` for a
    /// folder and `EINVAL` for the rest.
    virtual std::optional<std::string> Read(const Path& file, std::size_t largest = NoLimit);
    virtual void CreateFolders(const Path& folder);
    /// Returns when every byte has been handed to the system, and the file is closed without complaint. Like `Read`,
    /// refuses what is not a plain file.
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Append(const Path& file, std::string_view bytes);
    /// Returns when the file, or the folder's list of names, is on the disk.
    virtual void Sync(const Path& fileOrFolder);
    /// Replaces `to`.
    virtual void Rename(const Path& from, const Path& to);
    /// A missing file is no error.
    virtual void Remove(const Path& file);

protected:
    /// The system's `close`, where a late write error shows: answers 0 or an error number.
    virtual int Close(int descriptor);
};

}  // namespace Corvane::Engine
