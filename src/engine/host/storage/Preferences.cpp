/*
 * Keeps the values in one JSON object in memory, grouped by kind and then by key, and saves the
 * whole of it at each change. Getters look only in memory. While `_unread` is set, the file's
 * contents are unknown, so `Write` has to merge them in through `ReadFile` before it may replace
 * the file.
 */
#include "engine/host/storage/Preferences.h"

#include "engine/core/Log.h"

namespace Corvane::Engine {
namespace {

constexpr std::string_view FileName = "preferences.json";

}  // namespace

Preferences::Preferences(const PrivateStorage& storage) : _storage(storage)
{
    try {
        ReadFile(false);
    } catch (const FileError& error) {
        Log::Error("{} cannot be read, and nothing is written over it until it reads: {}", FileName, error.what());
        _unread = error.Code();
    }
}

void Preferences::ReadFile(bool keepsWhatIsSet)
{
    Json values = Json::Object();
    try {
        if (const std::optional<std::string> text =
                _storage.Files().Read(_storage.PathOf(FileName), FileOperations::LargestFile)) {
            const Json file = Json::Parse(*text);
            for (const auto& [kind, stored] : file.AsObject())
                values[kind] = stored.AsObject();
        }
    } catch (const FileError&) {
        // A file that could not be read must not pass for a damaged one, so this catch stands
        // before the one for the base class. `_values` is still untouched here, and what was set
        // in play survives.
        throw;
    } catch (const Error& error) {
        Log::Error("{} is passed over: {}", FileName, error.what());
    }
    // With {a: 1, b: 2} in the file and {a: 5} set in play, the result is {a: 5, b: 2}.
    if (keepsWhatIsSet)
        for (const auto& [kind, set] : _values.AsObject())
            for (const auto& [key, value] : set.AsObject())
                values[kind][key] = value;
    _values = std::move(values);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const Json* value = Find("integers", key);
    return value && value->IsInteger() ? static_cast<int>(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const Json* value = Find("floats", key);
    return value && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const Json* value = Find("strings", key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

// The kind is part of the address: a key set by `SetInt` is not seen by `GetString`, which looks
// under "strings".
const Json* Preferences::Find(std::string_view kind, std::string_view key) const
{
    const Json* values = _values.Find(kind);
    return values ? values->Find(key) : nullptr;
}

void Preferences::Set(std::string_view kind, std::string_view key, Json value)
{
    _values[kind][key] = std::move(value);
    Write();
}

void Preferences::WritePending()
{
    if (_isPending)
        Write();
}

void Preferences::Write()
{
    if (_unread) {
        try {
            ReadFile(true);
            _unread.reset();
            Log::Info("{} reads again, and its values are back in play", FileName);
        } catch (const FileError&) {
            _isPending = true;  // Told at the start: the values wait in play.
            return;
        }
    }
    const auto write = [this] {
        _storage.WriteAtomically(_storage.PathOf(FileName), _values.Text(Json::Layout::Indented));
    };
    // The guard answers true for success, so pending is its opposite.
    _isPending = !(_guard ? _guard(write) : Guard("the preferences", write));
}

}  // namespace Corvane::Engine
