#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/widgets/layout/Canvas.h"
#include "framework/Singleton.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/framework/navigation/ModalWindowManager.h"
#include "ui/framework/panels/PanelUIManager.h"
#include "ui/store/GameSDKManager.h"

namespace Corvane::Tumbra2 {

/// Runs the main menu. It stays locked until the player has logged in to the store and passed its compliance check.
class MainMenuUI final : public Singleton<MainMenuUI>, public LoginMenu {
public:
    enum class EnterState { MainPanel, SelectLevel };

    /// Where the next visit begins.
    static inline EnterState enterState = EnterState::MainPanel;

    Ref<PanelUIManager> menuPanels;  ///< The first is the main panel and the second the level select.
    Ref<AlphaGroup> enterBlack;      ///< Covers the return from a level.
    Ref<ModalWindowManager> versionInfo;
    Ref<AlphaGroup> blur;           ///< Behind every panel but the first.
    float blurTransitionSpeed = 2;  ///< Fades a second.
    Ref<SceneObject> menuButtonList;
    Ref<MobileButton> storeLoginButton;
    std::shared_ptr<AudioClip> bgm;

    static void Describe(Contract<MainMenuUI>& contract);

    bool IsLocked() const { return menuPanels->disableOpenPanel; }
    void OnLogin() override;
    void OnLogout() override;

    /// None when nobody is logged in, or the store cannot say.
    Task<std::optional<StoreAccount>> CheckIsLogin();
    Task<> OnStoreLoginButtonClick();
    /// The result comes later, as `OnLogin` or `OnLogout`.
    Task<> StartCheckCompliance();

    void SetToBlur(bool setBlur);
    void OnMenuPageChanged(int index) { SetToBlur(index != 0); }

private:
    enum class Access { Waiting, LoggedOut, Granted };

    void Start() override;
    void SetAccess(Access access);
    Task<> Enter();
    Task<> ReturnFromLevel();
    Task<> ShowVersionNotice();
    Task<> FadeBlur(float target);

    Task<> _coSetToBlur;
};

}  // namespace Corvane::Tumbra2
