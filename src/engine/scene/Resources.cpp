/*
 * Finds content files in an ordered list of folders, reads them, and shares each loaded resource
 * through a cache. Reading goes through `Locate`, which checks the path and takes the first folder
 * that has the file. `LoadOnce` serves from `cache`, or runs the type's loader, which may come
 * back here for the resources it refers to. The folders, the cache, the keys being loaded and the
 * current asker are shared state without a lock.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Corvane::Engine::Resources {
namespace {

namespace fs = std::filesystem;
using CacheKey = std::pair<std::type_index, std::string>;

// Order is priority: a file in an earlier folder hides its namesake in a later one.
std::vector<fs::path> contentFolders;
// The type is part of the key, so one path can be held as two kinds of resource.
std::map<CacheKey, std::shared_ptr<void>> cache;
// Keys whose loader is still running, by which `LoadOnce` notices a cycle.
std::set<CacheKey> loading;
std::function<std::string()> asker;

void CheckStaysInside(std::string_view path)
{
    const fs::path parts(path);
    // The count compares whole path parts, so "a/../b" is refused and "a..b" is not. A NUL is
    // refused because system calls would end the name there.
    if (parts.has_root_path() || path.find('\0') != std::string_view::npos || std::ranges::count(parts, "..") > 0)
        throw DataError("The path '{}' leads outside the content", path);
}

/// Puts the file's name before the message of any error.
auto InFile(std::string_view path, const auto& read)
{
    try {
        return read();
    } catch (const Error& error) {
        throw DataError("{}.json: {}", path, error.what());
    }
}

std::string Lowered(std::string text)
{
    // `std::tolower` is undefined for negative values, so each byte goes in as an `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The files below a folder, by their paths in it in small letters.
std::map<std::string, std::string> FilesByLoweredPath(const fs::path& root)
{
    std::map<std::string, std::string> files;
    // With an error code, a folder that cannot be opened gives an empty walk rather than an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root, missing))
        if (std::error_code unreadable; entry.is_regular_file(unreadable)) {
            std::string path = entry.path().lexically_relative(root).generic_string();
            files.emplace(Lowered(path), std::move(path));
        }
    return files;
}

/// A file that differs from one of a later folder only in the case of its name takes its place on some systems and
/// not on others: on this one it is never read.
void WarnOfCaseAlone(const std::vector<fs::path>& folders)
{
    std::vector<std::map<std::string, std::string>> files;
    for (const fs::path& folder : folders)
        files.push_back(FilesByLoweredPath(folder));
    // Each folder is compared with those after it. "Stone.png" over "stone.png" is reported; the
    // same spelling in both is an ordinary replacement and is not.
    for (std::size_t over = 0; over < folders.size(); ++over)
        for (std::size_t under = over + 1; under < folders.size(); ++under)
            for (const auto& [lowered, path] : files[over])
                if (const auto found = files[under].find(lowered); found != files[under].end() && found->second != path)
                    Log::Warning("{}: its name differs from {} only in case, so it does not take that file's place",
                                 (folders[over] / path).generic_string(),
                                 (folders[under] / found->second).generic_string());
}

}  // namespace

// Askers nest like a stack through `_before`, so they must end in the reverse order of their
// creation.
Asking::Asking(std::function<std::string()> newAsker) : _before(std::exchange(asker, std::move(newAsker))) {}

Asking::~Asking()
{
    asker = std::move(_before);
}

std::string AskerText()
{
    return asker ? asker() + ": " : std::string();
}

void SetFolders(std::vector<fs::path> folders)
{
    // The comparison walks all the folders, so it is skipped for a single folder or an unchanged
    // list.
    if (folders.size() > 1 && folders != contentFolders)
        WarnOfCaseAlone(folders);
    contentFolders = std::move(folders);
}

std::optional<fs::path> Locate(std::string_view path, std::string_view extension)
{
    const std::string name = fmt::format("{}{}", path, extension);
    CheckStaysInside(name);
    std::error_code unreadable;
    for (const fs::path& folder : contentFolders)
        if (fs::is_regular_file(folder / name, unreadable))
            return folder / name;
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    CheckStaysInside(folder);
    // The set sorts the paths and merges a resource that several folders hold.
    std::set<std::string> paths;
    std::error_code missing;
    for (const fs::path& root : contentFolders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {paths.begin(), paths.end()};
}

std::string ReadFile(std::string_view path, std::string_view extension)
{
    const std::ifstream file(Locate(path, extension).value_or(""), std::ios::binary);
    if (!file)
        throw DataError("{}{}: there is no such file", path, extension);
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which does not throw, and the result is an empty
    // string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json ReadJson(std::string_view path)
{
    // Read outside `InFile`, because its error already names the file.
    const std::string text = ReadFile(path, ".json");
    return InFile(path, [&] { return Json::Parse(text); });
}

void ReadRecord(std::string_view path, ValueView record)
{
    const Json json = ReadJson(path);
    InFile(path, [&] { Engine::ReadJson(record, json); });
}

// `path` is also the JSON text of a resource written in place, so equal texts share one resource.
std::shared_ptr<void> LoadOnce(std::type_index type, const std::string& path,
                               std::shared_ptr<void> (*load)(const std::string&))
{
    const CacheKey key(type, path);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // The key is already there only while its own loader runs: A loading B, which loads A again,
    // ends here instead of recursing forever.
    if (!loading.insert(key).second)
        throw DataError("'{}' refers to itself", path);
    try {
        std::shared_ptr<void> resource = load(path);
        loading.erase(key);
        // Cached only after success, so a failed load leaves no entry and the next request tries
        // again.
        return cache[key] = std::move(resource);
    } catch (...) {
        loading.erase(key);
        throw;
    }
}

// A use count of 1 is the cache's own hold. Passes repeat until one releases nothing.
void UnloadUnused()
{
    // Releasing a material may leave its textures unused in turn.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
    }
}

void Clear()
{
    // Resources held elsewhere live on, but the next load of the same path makes a new one.
    cache.clear();
}

}  // namespace Corvane::Engine::Resources
