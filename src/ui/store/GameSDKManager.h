#pragma once

#include "engine/core/Service.h"
#include "engine/host/store/StoreService.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The main menu, which provides this service while it is loaded.
class LoginMenu {
public:
    virtual ~LoginMenu() = default;
    virtual void OnLogin() = 0;
    virtual void OnLogout() = 0;
};

/// The game's dealings with the store's play-time service. The credentials come from the environment variables
/// TUMBRA2_STORE_CLIENT_ID and TUMBRA2_STORE_CLIENT_TOKEN.
class GameSDKManager final : public Mortal {
public:
    bool hasCheckedCompliance = false;  ///< A check has passed, and no other has begun since.

    /// Made at the first call of a run.
    static GameSDKManager& Instance();

    /// Does nothing the second time.
    void InitSDK();
    /// The result comes later, and unlocks or locks the main menu.
    void StartCheckCompliance(const std::string& userIdentifier);
    /// No level may start unless this is above 0. It is -1 until a check has passed.
    Task<int> GetCanContinueGameTime();
    /// Forgets the account and locks the main menu.
    void LogOut();

private:
    GameSDKManager();
    void ComplianceCallback(int code);
    void Admit();

    StoreCredentials _credentials;
    bool _hasInit = false;
};

}  // namespace Corvane::Tumbra2
