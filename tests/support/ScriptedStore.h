/*
 * Swaps a host's store for one whose login failure, remaining time and compliance code are set
 * through fields, while it counts calls and keeps the last credentials. What it does not override
 * behaves as LocalStore does.
 */
#pragma once

#include "engine/host/Host.h"
#include "engine/host/store/LocalStore.h"

namespace Corvane::Testing {

/// The local store, with the answers that a test chooses.
class ScriptedStore final : public Engine::LocalStore {
public:
    int complianceCode = 500;
    std::optional<int> remainingSeconds = 60;  ///< None makes the query fail.
    bool loginFails = false;

    int initializations = 0;
    int timeQueries = 0;
    Engine::StoreCredentials credentials;

    using LocalStore::LocalStore;

    static ScriptedStore& Install(Engine::Host& host)
    {
        host.store = std::make_unique<ScriptedStore>(host.preferences);
        // The host owns the store, so this reference lasts until the host is destroyed or given
        // another.
        return static_cast<ScriptedStore&>(*host.store);
    }

    void Initialize(const Engine::StoreCredentials& given, const Engine::ComplianceOptions&) override
    {
        credentials = given;
        ++initializations;
    }

    Engine::Task<Engine::StoreAccount> LogIn(std::vector<std::string> scopes) override
    {
        if (loginFails)
            throw Engine::Error("The store cannot be reached");
        co_return co_await LocalStore::LogIn(scopes);
    }

    Engine::Task<int> RemainingPlayTime() override
    {
        // Counted before the failure, so a query that throws counts too.
        ++timeQueries;
        if (!remainingSeconds)
            throw Engine::Error("The store cannot be reached");
        co_return *remainingSeconds;
    }

private:
    int ComplianceResult() override { return complianceCode; }
};

}  // namespace Corvane::Testing
