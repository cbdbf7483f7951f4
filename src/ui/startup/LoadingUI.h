#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/Singleton.h"
#include "framework/levels/LevelData.h"
#include "level/Services.h"

namespace Corvane::Engine {
class Label;
class ProgressBar;
class PictureParticles;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

class UITag;

/// The loading screen. It loads the requested level beside itself, and hides when that begins. A level that cannot be
/// loaded is said so, with the way back to the level select.
class LoadingUI final : public Singleton<LoadingUI>, public LoadingScreen {
public:
    template <class T>
    using PerDifficulty = std::array<T, 5>;

    Ref<Picture> bgImage, blurImage;
    Ref<Label> loadingText, levelNameText;
    Ref<ProgressBar> progressBar;
    Ref<Picture> difficultyGlow;
    Ref<PictureParticles> difficultyParticleEffect;
    PerDifficulty<Ref<UITag>> difficultyTags;
    PerDifficulty<std::shared_ptr<Sprite>> difficultyParticleSprites;
    LocalizedString loadingScene, analyzingResources, loadingItems, finalProcessing;
    Ref<SceneObject> footer;           ///< The heading, tags, status and progress: hidden once a load has failed.
    Ref<SceneObject> loadFailedPanel;  ///< Shown once a load has failed; its button leaves.

    void SetLoadingText(std::string text) override;
    void SetLoadingTargetProgress(float progress) override;
    void ForceSetLoadingProgress(float progress);
    void UpdateDifficultyTags(LevelData::LevelDifficulty difficulty);
    /// After a failed load: unloads what there is of the level, behind a fade, and opens the level select.
    void ReturnToLevelSelect();
    /// A load has failed, and the player has not yet left.
    bool ShowsFailure() const { return _hasFailed && !_isLeaving; }

    static void Describe(Contract<LoadingUI>& contract);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    std::string StatusText(Status status) const override;

    Task<> StartLoading(std::shared_ptr<const LevelData> levelData);
    Task<> Present(std::shared_ptr<const LevelData> levelData);
    Task<> LoadScenes(int level);
    Task<> ApplyEnvironmentAndSettings();
    void HandOver();
    void ReportFailure(int level, const std::exception& error);
    /// Only the message and its button: what was loading stops there.
    void ShowFailure();

    float _targetProgress = 0;
    float _shownProgress = 0;
    bool _hasFailed = false;
    bool _isLeaving = false;
};

}  // namespace Corvane::Tumbra2
