#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/Singleton.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/Services.h"

namespace Corvane::Engine {
class Animator;
class AudioSource;
class Label;
class PictureParticles;
class ProgressBar;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

class MobileButton;
class NavigationPage;

/// Records a cleared level at its goal, and then reveals the score, the time and the quests that the run has earned.
class ResultUI final : public Singleton<ResultUI>, public ResultScreen {
public:
    /// Cleared, within the allowed deaths, every score item, within the time.
    template <class T>
    using PerQuest = std::array<T, 4>;

    Ref<Animator> animator;
    Ref<Label> levelNameText, scoreText;
    Ref<SceneObject> newScoreGo;
    Ref<Picture> previewImage;
    PerQuest<Ref<Label>> questTexts;
    PerQuest<Ref<Picture>> questIcons;
    PerQuest<Ref<PictureParticles>> questIconEffects;
    std::shared_ptr<Sprite> questIconEmpty, questIconFull;
    Ref<MobileButton> nextLevelBtn, restartBtn, quitBtn;
    Ref<NavigationPage> navigationPage;
    Ref<AudioSource> clearLevelAudio, newScoreAudio, questActiveAudio;
    // Laid out with the screen, and read by nothing.
    Ref<Label> loadingText;
    Ref<ProgressBar> loadingProgress;
    std::shared_ptr<Texture> customMapBG;

    void Init() override;
    void RecordResult(const LevelData& level, const LevelResult& result) override;
    void ShowResult(const LevelData& level, const LevelResult& result) override;
    /// Shows what `RecordResult` kept, or records the run now if nothing was.
    void ShowUI(const LevelData& levelData, int hs, int sr, int deathCount, bool collectAllScores);

    static void Describe(Contract<ResultUI>& contract);

private:
    /// A run as it was recorded: the quests before it, and the records it broke.
    struct RecordedRun {
        PerQuest<bool> before{};
        SetScoreResult record;
    };

    static RecordedRun Record(const LevelData& levelData, int hs, int sr, int deathCount, bool collectAllScores);
    void OnCreate() override;
    void ShowQuest(std::size_t index, bool isDone) const;
    void SetButtonsInteractive(bool interactive) const;
    Task<> Reveal(bool isNewRecord, PerQuest<bool> before, PerQuest<bool> after);

    Task<> NextLevel();
    Task<> LeaveForNextLevel();
    void RestartLevel() const;
    void ExitToMenu();

    std::optional<RecordedRun> _recorded;  ///< From the goal until the result shows.
    bool _isLeaving = false;               ///< A second choice would begin a fade that outlasts the level.
};

}  // namespace Corvane::Tumbra2
