#pragma once

#include "engine/host/storage/Preferences.h"
#include "engine/host/store/StoreService.h"

namespace Corvane::Engine {

/// The store where none can be reached: a login succeeds and is remembered, every check passes in the next frame,
/// and play time never runs out.
class LocalStore : public StoreService {
public:
    explicit LocalStore(Preferences& preferences) : _preferences(preferences) {}

    void Initialize(const StoreCredentials&, const ComplianceOptions&) override {}
    void Poll() override;

    Task<StoreAccount> LogIn(std::vector<std::string> scopes) override;
    Task<std::optional<StoreAccount>> CurrentAccount() override;
    void LogOut() override;

    void RegisterComplianceCallback(ComplianceCallback callback) override { _callback = std::move(callback); }
    void StartCompliance(const std::string&) override { _isChecking = true; }
    void ExitCompliance() override { _isChecking = false; }
    Task<int> RemainingPlayTime() override;

protected:
    virtual int ComplianceResult();

private:
    Preferences& _preferences;
    ComplianceCallback _callback;
    bool _isChecking = false;
};

}  // namespace Corvane::Engine
