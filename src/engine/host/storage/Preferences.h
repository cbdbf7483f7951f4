#pragma once

#include "engine/host/storage/PrivateStorage.h"
#include "engine/serial/Json.h"

#include <functional>
#include <optional>
#include <system_error>

namespace Corvane::Engine {

/// Small named values that outlive a run. Every change is written at once. A write that fails keeps the values, and
/// they are written with the next change or by `WritePending`. A value of another kind reads as absent.
///
/// A file that the system would not give is not written over, since what it holds is not known: the changes wait in
/// play, and once it reads again, its values join them, the ones set since taking their place.
class Preferences {
public:
    /// Runs a write and answers whether it worked: the game's tells the player why not. By default a failure is logged.
    using WriteGuard = std::function<bool(const std::function<void()>& write)>;

    explicit Preferences(const PrivateStorage& storage);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set("integers", key, value); }
    void SetFloat(std::string_view key, float value) { Set("floats", key, value); }
    void SetString(std::string_view key, std::string_view value) { Set("strings", key, value); }

    /// None puts back the default. Whoever sets one takes it away before it dies.
    void SetWriteGuard(WriteGuard guard) { _guard = std::move(guard); }
    /// Since the last write that worked.
    bool IsPending() const { return _isPending; }
    /// Writes, if a write has failed, or waited on a file that could not be read, since the last that worked.
    void WritePending();
    /// Why the file could not be read at the start, while it still cannot; none when it read, was missing or damaged.
    std::optional<std::error_code> ReadFailure() const { return _unread; }

private:
    const Json* Find(std::string_view kind, std::string_view key) const;
    void Set(std::string_view kind, std::string_view key, Json value);
    void Write();
    /// Takes in what the file holds; a file that was passed over as damaged gives nothing. Throws `FileError`.
    void ReadFile(bool keepsWhatIsSet);

    const PrivateStorage& _storage;
    Json _values = Json::Object();
    WriteGuard _guard;
    bool _isPending = false;
    std::optional<std::error_code> _unread;
};

}  // namespace Corvane::Engine
