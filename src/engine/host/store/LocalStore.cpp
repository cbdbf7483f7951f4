/*
 * Plays the store with nothing but preferences: the account is a stored GUID, an empty one meaning
 * logged out, and a check is a flag that `Poll` answers.
 */
#include "engine/host/store/LocalStore.h"

#include "engine/core/Random.h"

namespace Corvane::Engine {
namespace {

constexpr std::string_view AccountKey = "StoreAccount";
constexpr int CheckPassed = 500;
constexpr int SecondsInADay = 24 * 60 * 60;

}  // namespace

void LocalStore::Poll()
{
    // The flag is cleared before the call, so a check that the callback itself starts is kept for
    // the next `Poll`.
    if (std::exchange(_isChecking, false) && _callback)
        _callback(ComplianceResult(), "");
}

Task<StoreAccount> LocalStore::LogIn(std::vector<std::string>)
{
    // An account that is still logged in keeps its GUID; after `LogOut` a new one is made.
    if (_preferences.GetString(AccountKey).empty())
        _preferences.SetString(AccountKey, NewGuid());
    co_return StoreAccount{_preferences.GetString(AccountKey)};
}

Task<std::optional<StoreAccount>> LocalStore::CurrentAccount()
{
    const std::string unionId = _preferences.GetString(AccountKey);
    co_return unionId.empty() ? std::nullopt : std::optional(StoreAccount{unionId});
}

void LocalStore::LogOut()
{
    _preferences.SetString(AccountKey, "");
}

Task<int> LocalStore::RemainingPlayTime()
{
    co_return SecondsInADay;
}

int LocalStore::ComplianceResult()
{
    return CheckPassed;
}

}  // namespace Corvane::Engine
