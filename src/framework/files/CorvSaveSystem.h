#pragma once

#include "engine/serial/BinaryForm.h"
#include "framework/files/CorvCompressor.h"
#include "framework/values/Values.h"

#include <filesystem>

/// The player's files. A path lies in the private storage unless `usePersistantDataPath` is false.
///
/// A write replaces its file whole or not at all. A load gives none for a missing file. Everything but `Backup` throws
/// `FileError` when the system refuses, and `DataError` when the bytes are not what they should be.
namespace Corvane::CorvSaveSystem {

void SaveOnlyBytes(std::string_view bytes, std::string_view path, bool usePersistantDataPath = true);
std::optional<std::string> LoadOnlyBytes(std::string_view path, bool usePersistantDataPath = true);
Task<std::optional<std::string>> LoadOnlyBytesAsync(std::string_view path, bool usePersistantDataPath = true);

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8, with a byte-order mark in the file and without one in the text.
void SaveText(std::string_view text, std::string_view path, bool usePersistantDataPath = true);
std::optional<std::string> LoadText(std::string_view path, bool usePersistantDataPath = true);

bool Exist(std::string_view path, bool usePersistantDataPath = true);
Tumbra2::DateTime GetLastWriteTime(std::string_view path, bool usePersistantDataPath = true);
/// A failure is logged, and leaves the old backup.
void Backup(std::string_view path, std::string_view backupPath, bool usePersistantDataPath = true);

/// Both make the folder that holds `path`.
void CreateFolderByFile(const std::filesystem::path& path);
void CreateFolder(const std::filesystem::path& path);
/// The same, logging only when the folder is new.
void CreateMissingFolder(const std::filesystem::path& path);

// The binary form.

template <class T>
std::string SaveAsBytes(const T& data)
{
    return ToBinary(data);
}

template <class T>
T LoadByBytes(std::string_view bytes)
{
    return FromBinary<T>(bytes);
}

template <class T>
void Save(const T& data, std::string_view path, bool usePersistantDataPath = true)
{
    SaveOnlyBytes(SaveAsBytes(data), path, usePersistantDataPath);
}

template <class T>
std::optional<T> Load(std::string_view path, bool usePersistantDataPath = true)
{
    const auto bytes = LoadOnlyBytes(path, usePersistantDataPath);
    return bytes ? std::optional(LoadByBytes<T>(*bytes)) : std::nullopt;
}

template <class T>
Task<std::optional<T>> LoadAsync(std::string path, bool usePersistantDataPath = true)
{
    const auto bytes = co_await LoadOnlyBytesAsync(path, usePersistantDataPath);
    co_return bytes ? std::optional(LoadByBytes<T>(*bytes)) : std::nullopt;
}

// The binary form in gzip.

template <class T>
std::string SaveAsCompressedBytes(const T& data)
{
    return CorvCompressor::Compress(SaveAsBytes(data));
}

template <class T>
T LoadByCompressedBytes(std::string_view bytes)
{
    return LoadByBytes<T>(CorvCompressor::Decompress(bytes));
}

template <class T>
void SaveRecord(const T& data, std::string_view path, bool usePersistantDataPath = true)
{
    SaveOnlyBytes(SaveAsCompressedBytes(data), path, usePersistantDataPath);
}

template <class T>
std::optional<T> LoadRecord(std::string_view path, bool usePersistantDataPath = true)
{
    const auto bytes = LoadOnlyBytes(path, usePersistantDataPath);
    return bytes ? std::optional(LoadByCompressedBytes<T>(*bytes)) : std::nullopt;
}

/// Runs `serialize` on a worker, and saves its bytes in gzip.
Task<> SaveSerializedAsync(std::function<std::string()> serialize, std::string path, bool usePersistantDataPath);

template <class T>
Task<> SaveRecordAsync(T data, std::string path, bool usePersistantDataPath = true)
{
    const auto serialize = [kept = std::make_shared<T>(std::move(data))] { return SaveAsBytes(*kept); };
    return SaveSerializedAsync(serialize, std::move(path), usePersistantDataPath);
}

template <class T>
Task<std::optional<T>> LoadRecordAsync(std::string path, bool usePersistantDataPath = true)
{
    const auto bytes = co_await LoadOnlyBytesAsync(path, usePersistantDataPath);
    if (!bytes)
        co_return std::nullopt;
    co_return LoadByBytes<T>(co_await CorvCompressor::DecompressAsync(*bytes));
}

}  // namespace Corvane::CorvSaveSystem
