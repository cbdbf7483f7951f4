#pragma once

#include "engine/host/storage/PrivateStorage.h"
#include "engine/serial/Json.h"

namespace Corvane::Engine {

/// Small named values that outlive a run. Every change is written at once; a failure is logged, and the value is
/// kept for the next write. A value of another kind reads as absent.
class Preferences {
public:
    explicit Preferences(const PrivateStorage& storage);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set("integers", key, value); }
    void SetFloat(std::string_view key, float value) { Set("floats", key, value); }
    void SetString(std::string_view key, std::string_view value) { Set("strings", key, value); }

private:
    const Json* Find(std::string_view kind, std::string_view key) const;
    void Set(std::string_view kind, std::string_view key, Json value);

    const PrivateStorage& _storage;
    Json _values = Json::Object();
};

}  // namespace Corvane::Engine
