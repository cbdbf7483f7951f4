/*
 * Turns the store's compliance results into a locked or unlocked main menu. InitSDK registers the
 * callback through which results arrive, so it has to come before StartCheckCompliance.
 * ComplianceCallback then logs out, just logs, or admits the player. Admission sets
 * hasCheckedCompliance, without which GetCanContinueGameTime answers -1 and does not ask the
 * store.
 */
#include "ui/store/GameSDKManager.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane::Tumbra2 {
namespace {

constexpr int Passed = 500;
constexpr int AgeLimit = 1100;
constexpr int RequestFailed = 1200;
constexpr int Refusals[] = {1000, 1001, 9002};

StoreService& Store()
{
    return *Host::Current().store;
}

std::string Setting(const char* variable)
{
    // getenv gives null for an unset variable, and no std::string may be built from null; such a
    // setting becomes empty.
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

GameSDKManager::GameSDKManager()
    : _credentials{Setting("TUMBRA2_STORE_CLIENT_ID"), Setting("TUMBRA2_STORE_CLIENT_TOKEN")}
{
}

GameSDKManager& GameSDKManager::Instance()
{
    // The same manager is returned as long as `run` refers to a host. Once it is empty, a new one
    // is made whose _hasInit is false, so InitSDK must be called again.
    static std::unique_ptr<GameSDKManager> instance;
    static Ref<Host> run;
    if (!run) {
        run = Host::Current();
        instance.reset(new GameSDKManager);
    }
    return *instance;
}

void GameSDKManager::InitSDK()
{
    if (_hasInit)
        return;
    Store().Initialize(_credentials, {.showSwitchAccount = false, .useAgeRange = true});
    Store().RegisterComplianceCallback([this](int code, const std::string&) { ComplianceCallback(code); });
    _hasInit = true;
}

void GameSDKManager::StartCheckCompliance(const std::string& userIdentifier)
{
    // Cleared before the request, so an earlier pass does not count while the new result is
    // awaited.
    hasCheckedCompliance = false;
    Store().StartCompliance(userIdentifier);
}

Task<int> GameSDKManager::GetCanContinueGameTime()
{
    if (!hasCheckedCompliance)
        co_return -1;
    const int remaining = co_await Store().RemainingPlayTime();
    Log::Info("当前剩余游玩时间：{}", remaining);
    co_return remaining;
}

void GameSDKManager::LogOut()
{
    Store().LogOut();
    if (LoginMenu* menu = Service<LoginMenu>::Find())
        menu->OnLogout();
}

void GameSDKManager::ComplianceCallback(int code)
{
    if (std::ranges::count(Refusals, code) > 0) {
        LogOut();
        Log::Info("防沉迷失败");
    } else if (code == AgeLimit) {
        Log::Info("当前用户因触发应用设置的年龄限制无法进入游戏");
    } else if (code == RequestFailed) {
        Log::Info("数据请求失败，应用信息错误或网络连接异常");
    } else {
        // An unknown code opens the menu too; the remaining play time still guards the levels.
        if (code != Passed)
            Log::Info("Code:{}", code);
        Admit();
    }
}

void GameSDKManager::Admit()
{
    hasCheckedCompliance = true;
    if (LoginMenu* menu = Service<LoginMenu>::Find())
        menu->OnLogin();
}

}  // namespace Corvane::Tumbra2
