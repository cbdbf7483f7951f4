#include "engine/host/storage/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Corvane::Engine {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, std::string_view action, const fs::path& path)
{
    if (error)
        throw FileError("Cannot {} {}: {}", action, path.string(), error.message());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        CheckResult(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const
    {
        std::string bytes;
        char block[16384];
        while (const std::size_t count = CheckResult(read(_descriptor, block, sizeof block), "read"))
            bytes.append(block, count);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
            bytes.remove_prefix(CheckResult(write(_descriptor, bytes.data(), bytes.size()), "write"));
    }

    void Sync() const { CheckResult(fsync(_descriptor), "sync"); }

private:
    std::size_t CheckResult(ssize_t result, std::string_view action) const
    {
        if (result < 0)
            Check({errno, std::generic_category()}, action, _path);
        return static_cast<std::size_t>(result);
    }

    const fs::path& _path;
    int _descriptor;
};

}  // namespace

std::optional<std::string> FileOperations::Read(const Path& file)
{
    std::error_code error;
    if (fs::status(file, error).type() == fs::file_type::not_found)
        return std::nullopt;
    return OpenFile(file, O_RDONLY).ReadAll();
}

void FileOperations::CreateFolders(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create", folder);
}

void FileOperations::Write(const Path& file, std::string_view bytes)
{
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void FileOperations::Append(const Path& file, std::string_view bytes)
{
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void FileOperations::Sync(const Path& fileOrFolder)
{
    OpenFile(fileOrFolder, O_RDONLY).Sync();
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

}  // namespace Corvane::Engine
