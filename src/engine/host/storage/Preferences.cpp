#include "engine/host/storage/Preferences.h"

#include "engine/core/Log.h"

namespace Corvane::Engine {
namespace {

constexpr std::string_view FileName = "preferences.json";

}  // namespace

Preferences::Preferences(const PrivateStorage& storage) : _storage(storage)
{
    try {
        if (const std::optional<std::string> text =
                storage.Files().Read(storage.PathOf(FileName), FileOperations::LargestFile)) {
            const Json file = Json::Parse(*text);
            for (const auto& [kind, values] : file.AsObject())
                _values[kind] = values.AsObject();
        }
    } catch (const Error& error) {
        Log::Error("{} is passed over: {}", FileName, error.what());
    }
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
    const auto write = [this] {
        _storage.WriteAtomically(_storage.PathOf(FileName), _values.Text(Json::Layout::Indented));
    };
    _isPending = !(_guard ? _guard(write) : Guard("the preferences", write));
}

}  // namespace Corvane::Engine
