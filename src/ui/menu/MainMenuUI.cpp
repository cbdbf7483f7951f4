/*
 * Opens the main menu behind a lock, finds out whether the player may use it, and plays the
 * opening that suits how they arrived. `Start` locks the menu and runs `Enter`, which asks the
 * store for an account and, if need be, begins the compliance check. The verdict comes back later
 * through `OnLogin` or `OnLogout`, and `SetAccess` turns it into what is shown and what can be
 * opened. The static `enterState` carries the wish to return to the level select into this visit.
 * The blur runs apart from all this and follows the page changes.
 */
#include "ui/menu/MainMenuUI.h"

#include "engine/host/Host.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "gameplay/LevelInfoOverride.h"
#include "gameplay/sound/BgmManager.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr int MainPanel = 0;
constexpr int LevelSelectPanel = 1;
constexpr float MusicVolume = 0.8f;
constexpr int CoverSteps = 50;
constexpr float CoverStepSeconds = 0.05f;
constexpr std::string_view NoticedVersionKey = "LastCheckVersion";

StoreService& Store()
{
    return Require(Host::Current().store);
}

void ClearLevelWeather()
{
    LevelInfoOverride::SetRainy(0);
    LevelInfoOverride::SetOverlayColor({0.5f, 0.5f, 0.5f, 0}, 0);
    LevelInfoOverride::SetOverlayScale(1);
}

}  // namespace

void MainMenuUI::Start()
{
    // Provided before the SDK starts and the check runs, so that a verdict finds this menu.
    Service<LoginMenu>::Provide(this);
    ClearLevelWeather();
    BgmManager::Instance()->PlayBGM(bgm, MusicVolume);
    BgmSfxManager::Instance()->PlayBGM(BgmManager::Instance()->emptyClip, MusicVolume);
    menuPanels->onPageChanged.Add(this, &MainMenuUI::OnMenuPageChanged);

    SetAccess(Access::Waiting);
    storeLoginButton->onClickEvent.Add(this, &MainMenuUI::OnStoreLoginButtonClick);
    GameSDKManager::Instance().InitSDK();
    Enter();
}

void MainMenuUI::SetAccess(Access access)
{
    // Waiting shows neither the buttons nor the login, logged out shows the login alone, and
    // granted shows the buttons and lifts the lock.
    menuPanels->disableOpenPanel = access != Access::Granted;
    menuButtonList->SetActive(access == Access::Granted);
    storeLoginButton->Object().SetActive(access == Access::LoggedOut);
}

void MainMenuUI::OnLogin()
{
    SetAccess(Access::Granted);
    Log::Info("登入完毕");
}

void MainMenuUI::OnLogout()
{
    // No other panel can be left once the menu is locked, and none has the login button.
    if (menuPanels->currentPanelIndex != MainPanel)
        menuPanels->OpenPanelByIndex(MainPanel);
    SetAccess(Access::LoggedOut);
    Log::Info("登出完毕");
}

Task<> MainMenuUI::Enter()
{
    if (!co_await CheckIsLogin()) {
        // Drops a wish to return to the level select, so a player who is logged out gets the
        // ordinary opening.
        enterState = EnterState::MainPanel;
        SetAccess(Access::LoggedOut);
    } else if (GameSDKManager::Instance().hasCheckedCompliance) {
        Log::Info("已登录且已合规，直接进入游戏");
        SetAccess(Access::Granted);
    } else {
        Log::Info("已登录但未检查合规，开始检查合规");
        // Not awaited: the opening below plays while the check is running, and access stays at
        // waiting until the verdict.
        StartCheckCompliance();
    }

    // Reading the state also resets it, so a later visit begins on the main panel unless the level
    // select is asked for again.
    const bool isReturn = std::exchange(enterState, EnterState::MainPanel) == EnterState::SelectLevel;
    enterBlack->Object().SetActive(isReturn);
    co_await (isReturn ? ReturnFromLevel() : ShowVersionNotice());
}

/// It leaves the lock alone: only the compliance check says who may play.
Task<> MainMenuUI::ReturnFromLevel()
{
    // A locked menu stays on its main panel, which is where the login button is.
    if (!IsLocked()) {
        menuPanels->OpenPanelByIndex(LevelSelectPanel);
        menuPanels->firstOpenPanel = LevelSelectPanel;
    }
    // Fades the cover in 50 steps of 0.05 seconds, 2.5 seconds in all. The first sets alpha to
    // 50/50 = 1 and the last to 1/50 = 0.02, after which the cover is switched off.
    for (int step = CoverSteps; step > 0; --step) {
        co_await Wait::Seconds(CoverStepSeconds);
        enterBlack->alpha = static_cast<float>(step) / CoverSteps;
    }
    enterBlack->Object().SetActive(false);
}

Task<> MainMenuUI::ShowVersionNotice()
{
    SetToBlur(false);
    co_await Wait::NextFrame();

    Preferences& preferences = Host::Current().preferences;
    const std::string& version = CrossSceneDataContainer::gameVersion;
    // The notice opens once for each change of version. With 1.0 stored and 1.1 running it opens,
    // and the next visit returns here.
    if (preferences.GetString(NoticedVersionKey) == version)
        co_return;
    preferences.SetString(NoticedVersionKey, version);
    Log::Info("Set version to: {}", version);
    versionInfo->OpenOverCurrentPage();
}

Task<std::optional<StoreAccount>> MainMenuUI::CheckIsLogin()
{
    try {
        // Awaited inside the try, so that a failure of the store is caught here and counts as
        // nobody being logged in.
        co_return co_await Store().CurrentAccount();
    } catch (const std::exception&) {
        Log::Info("本地无有效用户信息");
    }
    co_return std::nullopt;
}

Task<> MainMenuUI::OnStoreLoginButtonClick()
{
    try {
        // A cancelled or failed login arrives as an exception. Access is not touched, so the login
        // button stays for another attempt.
        co_await Store().LogIn({"public_profile"});
        StartCheckCompliance();
    } catch (const std::exception&) {
        Log::Info("用户登录取消或错误");
    }
}

Task<> MainMenuUI::StartCheckCompliance()
{
    // Declared outside the try, so a failed query and a missing account both end in the branch
    // that logs out and offers the login again.
    std::optional<StoreAccount> account;
    try {
        account = co_await Store().CurrentAccount();
    } catch (const std::exception& error) {
        Log::Info("获取用户信息出现异常：{}", error.what());
    }

    if (account) {
        GameSDKManager::Instance().StartCheckCompliance(account->unionId);
    } else {
        Store().LogOut();
        storeLoginButton->Object().SetActive(true);
    }
}

void MainMenuUI::SetToBlur(bool setBlur)
{
    // Two fades at once would both write the alpha. The new one starts from the alpha reached so
    // far, so a reversal halfway does not jump.
    _coSetToBlur.Stop();
    _coSetToBlur = StartRoutine(FadeBlur(setBlur ? 1 : 0));
}

Task<> MainMenuUI::FadeBlur(float target)
{
    const float from = blur->alpha;
    for (float t = 0; t < 1; co_await Wait::NextFrame()) {
        // At a speed of 2 a fade takes half a second, whatever the distance.
        t += Time::UnscaledDeltaTime() * blurTransitionSpeed;
        blur->alpha = Lerp(from, target, t);
    }
    // The last step can carry `t` past 1, for example from 0.9 to 1.1, so the exact target is set
    // at the end.
    blur->alpha = target;
}

void MainMenuUI::Describe(Contract<MainMenuUI>& contract)
{
    contract.Member("menuPanels", &MainMenuUI::menuPanels)
        .Member("enterBlack", &MainMenuUI::enterBlack)
        .Member("versionInfo", &MainMenuUI::versionInfo)
        .Member("blur", &MainMenuUI::blur)
        .Member("blurTransitionSpeed", &MainMenuUI::blurTransitionSpeed)
        .Member("menuButtonList", &MainMenuUI::menuButtonList)
        .Member("storeLoginButton", &MainMenuUI::storeLoginButton)
        .Member("bgm", &MainMenuUI::bgm);
}

}  // namespace Corvane::Tumbra2
