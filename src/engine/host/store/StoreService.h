#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace Corvane::Engine {

/// Who the game is to the store. Never logged.
struct StoreCredentials {
    std::string clientId;
    std::string clientToken;
};

struct ComplianceOptions {
    bool showSwitchAccount = false;
    bool useAgeRange = false;
};

struct StoreAccount {
    std::string unionId;
};

/// The game store: the player's account, and the service that limits the play time of minors.
/// Tasks complete, and the callback is called, on the main thread.
class StoreService {
public:
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    virtual ~StoreService() = default;

    virtual void Initialize(const StoreCredentials& credentials, const ComplianceOptions& options) = 0;
    /// Once a frame, for answers that have arrived.
    virtual void Poll() = 0;

    virtual Task<StoreAccount> LogIn(std::vector<std::string> scopes) = 0;
    virtual Task<std::optional<StoreAccount>> CurrentAccount() = 0;
    virtual void LogOut() = 0;

    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    /// The result comes later, through the callback.
    virtual void StartCompliance(const std::string& userIdentifier) = 0;
    virtual void ExitCompliance() = 0;
    /// Seconds.
    virtual Task<int> RemainingPlayTime() = 0;
};

}  // namespace Corvane::Engine
