/*
 * Moves whole files between memory and disk for the typed templates of the header. Each path goes
 * through Resolve, and saves make the folder before an atomic write. The asynchronous forms do
 * reading, serialising and packing on workers, but resolve paths and write files outside them.
 */
#include "framework/files/CorvSaveSystem.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/host/Host.h"
#include "framework/files/OnWorker.h"

namespace Corvane::CorvSaveSystem {
namespace {

namespace fs = std::filesystem;

PrivateStorage& Storage()
{
    return Host::Current().storage;
}

fs::path Resolve(std::string_view path, bool usePersistantDataPath)
{
    // Without the private storage the path is used as given, so a relative one depends on the
    // current directory.
    return usePersistantDataPath ? Storage().PathOf(path) : fs::path(path);
}

fs::path FolderOf(const fs::path& file)
{
    // Made absolute first, so that a bare "a.dat" yields the current directory and not an empty
    // path. The last part is taken for a file name: "saves" gives the folder above it, but
    // "saves/" gives saves itself. The text of the path decides, not what is on the disk.
    return fs::absolute(file).lexically_normal().parent_path();
}

}  // namespace

void SaveOnlyBytes(std::string_view bytes, std::string_view path, bool usePersistantDataPath)
{
    const fs::path file = Resolve(path, usePersistantDataPath);
    CreateFolderByFile(file);
    Storage().WriteAtomically(file, bytes);
}

std::optional<std::string> LoadOnlyBytes(std::string_view path, bool usePersistantDataPath)
{
    return Storage().Files().Read(Resolve(path, usePersistantDataPath));
}

Task<std::optional<std::string>> LoadOnlyBytesAsync(std::string_view path, bool usePersistantDataPath)
{
    // The path is resolved before the work is handed over, and the closure owns the result, so the
    // caller's view may end after the call. The file operations are held by reference and must
    // outlive the task.
    return OnWorker(
        [&files = Storage().Files(), file = Resolve(path, usePersistantDataPath)] { return files.Read(file); });
}

void SaveText(std::string_view text, std::string_view path, bool usePersistantDataPath)
{
    SaveOnlyBytes(std::string(ByteOrderMark).append(text), path, usePersistantDataPath);
}

std::optional<std::string> LoadText(std::string_view path, bool usePersistantDataPath)
{
    std::optional<std::string> text = LoadOnlyBytes(path, usePersistantDataPath);
    // A file without the mark loads as it is, so texts written by other means can be read too.
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

bool Exist(std::string_view path, bool usePersistantDataPath)
{
    // Whatever stands at the name, a pipe or a folder too: it is not to be written over as if nothing were there.
    std::error_code unreachable;
    return fs::exists(fs::status(Resolve(path, usePersistantDataPath), unreachable));
}

Tumbra2::DateTime GetLastWriteTime(std::string_view path, bool usePersistantDataPath)
{
    std::error_code error;
    const auto time = fs::last_write_time(Resolve(path, usePersistantDataPath), error);
    if (error)
        throw FileError("Cannot tell when {} was written: {}", path, error.message());
    // The file clock has its own epoch, so the time is converted to the system clock first.
    return Tumbra2::DateTime(std::chrono::file_clock::to_sys(time));
}

void Backup(std::string_view path, std::string_view backupPath, bool usePersistantDataPath)
{
    try {
        const auto bytes = LoadOnlyBytes(path, usePersistantDataPath);
        // Thrown inside the try, so a missing source is logged like other failures. The source is
        // read whole before the backup is touched.
        if (!bytes)
            throw FileError("Cannot back up {}: there is no such file", path);
        SaveOnlyBytes(*bytes, backupPath, usePersistantDataPath);
    } catch (const std::exception& error) {
        Log::Error("{}", ErrorText(error));
    }
}

void CreateFolderByFile(const fs::path& path)
{
    Log::Info("FolderFullName:{}", FolderOf(path).string());
    CreateMissingFolder(path);
}

void CreateFolder(const fs::path& path)
{
    CreateFolderByFile(path);
}

void CreateMissingFolder(const fs::path& path)
{
    const fs::path folder = FolderOf(path);
    // A folder that cannot be examined counts as absent here, and creating it then brings out the
    // system's refusal.
    if (std::error_code unreachable; fs::is_directory(folder, unreachable))
        return;
    Storage().Files().CreateFolders(folder);
    Log::Info("CreateFolder:{}", folder.string());
}

Task<> SaveSerializedAsync(std::function<std::string()> serialize, std::string path, bool usePersistantDataPath)
{
    using Clock = std::chrono::steady_clock;
    // Resolved and given its folder before the first wait, so a refusal comes before the work of
    // serialising.
    const fs::path file = Resolve(path, usePersistantDataPath);
    CreateFolderByFile(file);

    const Clock::time_point start = Clock::now();
    // The measured time includes any wait for a worker, not the serialising alone.
    const std::string bytes = co_await OnWorker(std::move(serialize));
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    // The bytes are copied and not moved, because their size is still needed for the log below.
    const std::string packed = co_await CorvCompressor::CompressAsync(bytes);

    Log::Info("Serialization Timespan: {}ms", NumberText::General(took.count()));
    // The rate is the packed size as a share of the original: 250 bytes from 1000 log 25%, so
    // lower is better.
    Log::Info("Compressed:{}bytes To:{}bytes. CompressRate:{}%", bytes.size(), packed.size(),
              NumberText::General(static_cast<float>(packed.size()) * 100 / static_cast<float>(bytes.size())));
    // On the main thread, so that two saves of one path never share a temporary file.
    Storage().WriteAtomically(file, packed);
}

}  // namespace Corvane::CorvSaveSystem
