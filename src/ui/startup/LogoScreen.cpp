/*
 * Takes the game from its first frame to the main menu, or by a shortcut to the loading screen.
 * Start sets the frame rate, the time scale and the first look of the logos, and Begin then
 * chooses one path: a test level, a test map, or, if the version check agrees, the logos and the
 * menu. Both shortcuts start the managers themselves and leave a request in
 * CrossSceneDataContainer, where the loading screen finds it. The steps let their exceptions rise
 * to Begin, which halts the stage with the message.
 */
#include "ui/startup/LogoScreen.h"

#include "engine/host/Host.h"
#include "engine/render/video/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "framework/LaunchOptions.h"
#include "framework/scenes/GCManager.h"
#include "framework/scenes/Passage.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/effects/TransitionManager.h"
#include "gameplay/sound/BgmManager.h"
#include "ui/developer/LogCanvas.h"
#include "ui/store/GameSDKManager.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr int LongestWaitForVideoFrames = 120;
constexpr float VideoSeconds = 4.5f;
constexpr float MenuMusicVolume = 0.8f;
constexpr float HarshestContrast = 4;

// A frame passes on each side of the wait, so even a wait of 0 seconds lets two frames go by.
Task<> WaitBetweenFrames(float seconds)
{
    co_await Wait::NextFrame();
    co_await Wait::Seconds(seconds);
    co_await Wait::NextFrame();
}

/// A shortcut skips the menu, but not the store's check, without which no level could be restarted.
Task<> StartManagersForShortcut()
{
    Scenes::Load("0_InitialManagers", LoadMode::Additive);
    GameSDKManager::Instance().InitSDK();
    StoreService& store = *Host::Current().store;
    // An account already there is used as it is; the player is asked to log in only when there is
    // none.
    std::optional<StoreAccount> account = co_await store.CurrentAccount();
    if (!account)
        account = co_await store.LogIn(std::vector<std::string>(1, "public_profile"));
    GameSDKManager::Instance().StartCheckCompliance(account->unionId);
    co_await Wait::Seconds(0.2f);
}

void GoToLoading(const CrossSceneDataContainer::NextLoadingScene& request)
{
    // The request is copied to where the next scene can read it, and before the transition starts,
    // since the caller's own is a local that ends with its coroutine.
    CrossSceneDataContainer::nextLoadingScene = std::make_shared<CrossSceneDataContainer::NextLoadingScene>(request);
    TransitionManager::Instance()->StartTransition(Color::Black, 1, [] { LoadPassage("1_Loading"); });
}

}  // namespace

void LogoScreen::Start()
{
    CrossSceneDataContainer::gameVersion = gameVersion;
    CrossSceneDataContainer::mobileAlphaVersion = mobileAlphaVersion;
    Host::Current().targetFrameRate = 120;
    Host::Current().SetVerticalSync(false);
    // The fades of the logos count in scaled time, and a scale left at 0 would hold them for ever.
    Time::SetScale(1);
    corvLogoCanvas->alpha = 1;
    tumbra2LogoCanvas->alpha = 0;
    Begin();
}

Task<> LogoScreen::Begin()
{
    try {
        // A test level goes before the test map if both are asked for. The version is checked on
        // the usual path alone, and if that check says no, nothing further starts from here.
        if (enterTestScene || LaunchOptions::testLevel)
            co_await EnterTestScene();
        else if (forceTestMapInEditor)
            co_await TestMap();
        else if (co_await CheckVersionAsync())
            co_await FadeInOutLogo();
    } catch (const std::exception& error) {
        // Without the managers or the menu there is no way on from the logo: the start ends, with the mistake.
        Stage::Current().Halt(AuthorErrorText(error));
    }
}

Task<> LogoScreen::FadeInOutLogo()
{
    co_await PlayStudioLogo();
    co_await LoadManagers();
    co_await CrossFadeToGameLogo();
    co_await OpenMenu();
}

Task<> LogoScreen::PlayStudioLogo()
{
    co_await WaitBetweenFrames(0.1f);
    // The wait has a limit, so a video that never gets ready cannot hold up the start; Play is
    // called either way. It counts frames, so 120 of them are one second at 120 a second and two
    // at 60.
    for (int frame = 0; frame < LongestWaitForVideoFrames && !corvLogoPlayer->IsPrepared(); ++frame)
        co_await Wait::NextFrame();
    corvLogoPlayer->Play();
    LogCanvas::Log("Play Logo");
    // A fixed time, not the end of the clip: a clip of another length needs VideoSeconds changed
    // with it.
    co_await WaitBetweenFrames(VideoSeconds);
    LogCanvas::Log("Done Logo Playing");
}

Task<> LogoScreen::LoadManagers()
{
    Scenes::Load("0_InitialManagers", LoadMode::Additive);
    LogCanvas::Log("Done Load InitialManagers");
    // Frames pass between loading the managers and the first use of one, so the loaded objects
    // have had time to start.
    co_await Wait::NextFrame();
    LogCanvas::Log("Done Load UserData");
    co_await Wait::NextFrame();
    BgmManager::Instance()->PlayBGMDirectly(mainMenuBgmClip, MenuMusicVolume);
    LogCanvas::Log("Done Load BGM");
}

Task<> LogoScreen::CrossFadeToGameLogo()
{
    // One value serves both fades: it falls from 1 to 0 or just below, and the second loop raises
    // it from there.
    float t = 1;
    for (; t > 0; co_await Wait::NextFrame()) {
        // With a fade of 0.5 seconds and frames of 0.1, each frame takes off 0.2. The last step
        // may pass 0, hence the clamp on what is shown.
        t -= Time::DeltaTime() / logoFadeOutTime;
        corvLogoCanvas->alpha = Clamp01(t);
    }
    Material& look = Require(tumbra2LogoImage->material);
    // Set while the game's logo is still invisible, so the jump to the harsh look is not seen.
    look.SetFloat("_Contrast", HarshestContrast);
    co_await Wait::Seconds(0.2f);
    for (; t < 1; co_await Wait::NextFrame()) {
        // The fade in lasts twice logoFadeInTime: a value of 1 takes 2 seconds. The contrast eases
        // from 4 to 1 along with it and is 2.5 halfway.
        t += Time::DeltaTime() / (2 * logoFadeInTime);
        tumbra2LogoCanvas->alpha = Clamp01(t);
        look.SetFloat("_Contrast", Lerp(HarshestContrast, 1.0f, t));
    }
}

Task<> LogoScreen::OpenMenu()
{
    const std::shared_ptr<SceneLoad> menu = Scenes::LoadAsync("0_MainMenu");
    // Holds the loaded menu back until the transition's callback lets it in.
    menu->allowActivation = false;
    // The second condition ends the wait for a load that fails before 0.8, which would otherwise
    // never end.
    co_await Wait::Until([menu] { return menu->progress >= 0.8f || !menu->done.IsRunning(); });
    if (menu->done.IsCompleted())
        menu->done.Result();  // It can only have failed.
    co_await Wait::Seconds(1);
    // The callback keeps its own share of the load, which must live until activation is allowed.
    TransitionManager::Instance()->StartTransition(Color::Black, 2, [menu] {
        menu->allowActivation = true;
        GCManager::CollectGC();
    });
}

Task<> LogoScreen::EnterTestScene()
{
    co_await StartManagersForShortcut();
    Request request;
    request.levelData = testLevel;
    // The level given at launch replaces the one set in the scene. It counts from 1 and the list
    // from 0, so level 3 is entry 2. The list is read only after the managers have been started.
    if (LaunchOptions::testLevel)
        request.levelData = At(UserDataManager::Instance()->levelDatas, *LaunchOptions::testLevel - 1, "level");
    GoToLoading(request);
}

Task<> LogoScreen::TestMap()
{
    co_await StartManagersForShortcut();
    Request request;
    request.levelType = CrossSceneDataContainer::LevelType::TestLevel;
    // This request names a file in the host's storage and carries no level data.
    request.filePath = Host::Current().storage.PathOf("TestMap/TestMap.tms");
    GoToLoading(request);
}

void LogoScreen::Describe(Contract<LogoScreen>& contract)
{
    contract.Member("gameVersion", &LogoScreen::gameVersion)
        .Member("mobileAlphaVersion", &LogoScreen::mobileAlphaVersion)
        .Member("corvLogoCanvas", &LogoScreen::corvLogoCanvas)
        .Member("corvLogoPlayer", &LogoScreen::corvLogoPlayer)
        .Member("tumbra2LogoCanvas", &LogoScreen::tumbra2LogoCanvas)
        .Member("tumbra2LogoImage", &LogoScreen::tumbra2LogoImage)
        .Member("logoFadeInTime", &LogoScreen::logoFadeInTime)
        .Member("logoFadeOutTime", &LogoScreen::logoFadeOutTime)
        .Member("mainMenuBgmClip", &LogoScreen::mainMenuBgmClip)
        .Member("enterTestScene", &LogoScreen::enterTestScene)
        .Member("testLevel", &LogoScreen::testLevel)
        .Member("forceTestMapInEditor", &LogoScreen::forceTestMapInEditor);
}

}  // namespace Corvane::Tumbra2
