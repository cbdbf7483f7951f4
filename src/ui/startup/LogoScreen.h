#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "framework/scenes/CrossSceneDataContainer.h"

namespace Corvane::Engine {
class AlphaGroup;
class Picture;
class VideoPlayer;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The first scene: the studio's logo, then the game's, then the menu. Two switches skip all that for a level.
class LogoScreen final : public Behaviour {
public:
    /// What a version check that asks a server would answer. Ours asks none; see `CheckVersionAsync`.
    struct VersionCheckResult {
        bool canPlay = false;

        static void Describe(Contract<VersionCheckResult>& contract)
        {
            contract.Member("can_play", &VersionCheckResult::canPlay);
        }
    };

    std::string gameVersion;
    std::string mobileAlphaVersion;
    Ref<AlphaGroup> corvLogoCanvas;
    Ref<VideoPlayer> corvLogoPlayer;
    Ref<AlphaGroup> tumbra2LogoCanvas;
    Ref<Picture> tumbra2LogoImage;
    float logoFadeInTime = 2;  ///< Half the length of the fade.
    float logoFadeOutTime = 1;
    std::shared_ptr<AudioClip> mainMenuBgmClip;

    bool enterTestScene = false;
    std::shared_ptr<LevelData> testLevel;
    bool forceTestMapInEditor = false;

    static void Describe(Contract<LogoScreen>& contract);

private:
    using Request = CrossSceneDataContainer::NextLoadingScene;

    void Start() override;
    Task<> Begin();
    /// Where a version that may no longer be played would be refused. None is.
    static Task<bool> CheckVersionAsync() { co_return true; }

    Task<> FadeInOutLogo();
    Task<> PlayStudioLogo();
    Task<> LoadManagers();
    Task<> CrossFadeToGameLogo();
    Task<> OpenMenu();

    Task<> EnterTestScene();
    Task<> TestMap();
};

}  // namespace Corvane::Tumbra2
