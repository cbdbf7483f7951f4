#include "engine/host/storage/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

namespace Corvane::Engine {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, std::string_view action, const fs::path& path)
{
    if (error)
        throw FileError(error, fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code SystemError(int number)
{
    return {number, std::generic_category()};
}

/// A descriptor that is closed by `closeFile`, whose answer counts, or else quietly when an error is on its way.
///
/// Never opened to wait: a pipe or a device at the name would else hold the game in its open, or in its first read,
/// for good. A plain file takes no notice of the flag.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, std::function<int(int)> closeFile)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)),
          _close(std::move(closeFile))
    {
        CheckResult(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    /// The size of a plain file. Anything else, a folder, a pipe, a device, is none of the game's files, and throws.
    std::size_t PlainFileSize() const
    {
        struct stat status{};
        CheckResult(fstat(_descriptor, &status), "measure");
        if (!S_ISREG(status.st_mode)) {
            const int number = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
            throw FileError(SystemError(number), fmt::format("Cannot use {}: it is not a plain file", _path.string()));
        }
        return static_cast<std::size_t>(status.st_size);
    }

    /// Stops once past `largest`, so that what holds more answers more than `largest` bytes, at most a block more.
    std::string ReadAll(std::size_t largest) const
    {
        std::string bytes;
        char block[16384];
        while (bytes.size() <= largest) {
            const std::size_t count = CheckResult(read(_descriptor, block, sizeof block), "read");
            if (count == 0)
                break;
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
            bytes.remove_prefix(CheckResult(write(_descriptor, bytes.data(), bytes.size()), "write"));
    }

    void Sync() const { CheckResult(fsync(_descriptor), "sync"); }

    /// Some file systems report a failed write only here.
    void Close()
    {
        const int number = _close(std::exchange(_descriptor, -1));
        Check(SystemError(number), "finish writing", _path);
    }

private:
    std::size_t CheckResult(ssize_t result, std::string_view action) const
    {
        if (result < 0)
            Check(SystemError(errno), action, _path);
        return static_cast<std::size_t>(result);
    }

    const fs::path& _path;
    int _descriptor;
    std::function<int(int)> _close;
};

}  // namespace

std::optional<std::string> FileOperations::Read(const Path& file, std::size_t largest)
{
    std::error_code error;
    if (fs::status(file, error).type() == fs::file_type::not_found)
        return std::nullopt;
    const OpenFile open(file, O_RDONLY, {});
    if (const std::size_t size = open.PlainFileSize(); size > largest)
        throw DataError("{} is larger than any file the game writes: {} bytes", file.string(), size);
    // The size told is not all: a device has none, and a file may grow while it is read.
    std::string bytes = open.ReadAll(largest);
    if (bytes.size() > largest)
        throw DataError("{} is larger than any file the game writes: more than {} bytes", file.string(), largest);
    return bytes;
}

void FileOperations::CreateFolders(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create", folder);
}

void FileOperations::Write(const Path& file, std::string_view bytes)
{
    OpenFile open(file, O_WRONLY | O_CREAT | O_TRUNC, [this](int descriptor) { return Close(descriptor); });
    open.PlainFileSize();
    open.WriteAll(bytes);
    open.Close();
}

void FileOperations::Append(const Path& file, std::string_view bytes)
{
    OpenFile open(file, O_WRONLY | O_CREAT | O_APPEND, [this](int descriptor) { return Close(descriptor); });
    open.PlainFileSize();
    open.WriteAll(bytes);
    open.Close();
}

void FileOperations::Sync(const Path& fileOrFolder)
{
    OpenFile(fileOrFolder, O_RDONLY, {}).Sync();
}

void FileOperations::Rename(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "replace", to);
}

void FileOperations::Remove(const Path& file)
{
    std::error_code error;
    fs::remove(file, error);
    Check(error, "remove", file);
}

int FileOperations::Close(int descriptor)
{
    return close(descriptor) == 0 ? 0 : errno;
}

}  // namespace Corvane::Engine
