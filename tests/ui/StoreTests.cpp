/*
 * Drives GameSDKManager against a scripted store and checks what the login menu hears, what is
 * logged and when the store is asked for play time. Starting a compliance check gives no result
 * yet; that arrives when the host begins a frame.
 */
#include "support/LogCapture.h"
#include "support/ScriptedStore.h"
#include "support/TestHost.h"
#include "ui/store/GameSDKManager.h"

#include <gtest/gtest.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;

// Appends each call to one string, so a login told twice would read "inin" and fail the
// comparison.
struct Menu final : Mortal, LoginMenu {
    std::string told;

    Menu() { Service<LoginMenu>::Provide(this); }
    void OnLogin() override { told += "in"; }
    void OnLogout() override { told += "out"; }
};

TEST(StoreAccount, EachComplianceCodeHasItsEffect)
{
    const struct {
        int code;
        std::string told;
        std::vector<std::string> logged;
    } cases[] = {{500, "in", {}},
                 {1000, "out", {"防沉迷失败"}},
                 {1001, "out", {"防沉迷失败"}},
                 {9002, "out", {"防沉迷失败"}},
                 {1100, "", {"当前用户因触发应用设置的年龄限制无法进入游戏"}},
                 {1200, "", {"数据请求失败，应用信息错误或网络连接异常"}},
                 {7, "in", {"Code:7"}}};
    // Codes 1100 and 1200 are the middle case: the check is not passed and the menu hears nothing,
    // yet the account stays. An unlisted code such as 7 passes like 500, but is logged.
    for (const auto& [code, told, logged] : cases) {
        SCOPED_TRACE(code);
        TestHost host;
        LogCapture log;
        Menu menu;
        ScriptedStore& store = ScriptedStore::Install(*host);
        store.complianceCode = code;
        GameSDKManager::Instance().InitSDK();
        GameSDKManager::Instance().StartCheckCompliance(store.LogIn({}).Result().unionId);
        host->BeginFrame();

        EXPECT_EQ(menu.told, told);
        EXPECT_EQ(log.lines, logged);
        EXPECT_EQ(GameSDKManager::Instance().hasCheckedCompliance, told == "in");
        EXPECT_EQ(store.CurrentAccount().Result().has_value(), told != "out");
    }
}

TEST(StoreAccount, PlayTimeIsAskedForOnlyAfterAPassedCheck)
{
    setenv("TUMBRA2_STORE_CLIENT_TOKEN", "secret", true);
    TestHost host;
    ScriptedStore& store = ScriptedStore::Install(*host);
    GameSDKManager& sdk = GameSDKManager::Instance();
    sdk.InitSDK();
    sdk.InitSDK();
    EXPECT_EQ(store.initializations, 1);
    EXPECT_EQ(store.credentials.clientToken, "secret");

    for (int check = 0; check < 2; ++check) {
        sdk.StartCheckCompliance("player");
        // A new check withdraws the earlier pass: until the frame the answer is -1 and the store
        // is not asked, so the count is still 0 in the first round and 1 in the second.
        EXPECT_EQ(sdk.GetCanContinueGameTime().Result(), -1);
        EXPECT_EQ(store.timeQueries, check);
        host->BeginFrame();
        EXPECT_EQ(sdk.GetCanContinueGameTime().Result(), 60);
    }
    store.remainingSeconds.reset();
    EXPECT_THROW(sdk.GetCanContinueGameTime().Result(), Error);
}

}  // namespace
}  // namespace Corvane::Tumbra2
