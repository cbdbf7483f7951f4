/*
 * Saves the outcome of a cleared level, plays it back as a timed reveal, and then carries out the
 * player's choice of what comes next. `RecordResult` may save the run early and park it in
 * `_recorded`; `ShowUI` uses that up, or saves on the spot, fills the labels and starts `Reveal`.
 * Input is off from `ShowUI` until `Reveal` ends or the next level is chosen. `NextLevel` and
 * `ExitToMenu` both claim `_isLeaving`, so only one of them starts its fade, and `RestartLevel`
 * respects the same flag.
 */
#include "ui/level/ResultUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/PictureParticles.h"
#include "engine/widgets/motion/Animator.h"
#include "engine/widgets/text/Label.h"
#include "gameplay/LevelManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/effects/TransitionManager.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/sound/BgmManager.h"
#include "gameplay/states/FadeStates.h"
#include "ui/GetLevelResources.h"
#include "ui/LevelPresentation.h"
#include "ui/QuestTexts.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/framework/navigation/NavigationPage.h"
#include "ui/level/CollectionUIManager.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr int ResultPanel = 3;
// The index of the last entry in `PerQuest`, whose order the texts, icons and effects all share.
constexpr std::size_t TimeQuest = 3;
constexpr Color Gold{1, 0.82f, 0};
constexpr float OpenQuestAlpha = 0.25f;
constexpr float BeatSeconds = 0.66f;
constexpr float QuestSeconds = 0.16f;
constexpr float LeaveSeconds = 1;

std::string Improvement(std::string_view amount)
{
    return fmt::format(" <size=36><color=yellow>({})</color></size>", amount);
}

std::string ScoreLines(int hs, int sr, const SetScoreResult& record)
{
    std::string lines = fmt::format("HS {}", hs);
    // A record can come with a delta of zero, and then no bracket is added.
    if (record.isHighScore && record.newHighScoreDelta != 0)
        lines += Improvement(fmt::format("+{}", record.newHighScoreDelta));
    lines += "\nSR " + UserDataMobile::CsToTimeString(sr);
    // The minus is literal text, so the delta is taken as a positive saving in hundredths of a
    // second: 125 is shown as (-1.25s).
    if (record.isHighSpeed && record.newHighSpeedDelta != 0)
        lines += Improvement(fmt::format("-{}s", NumberText::Fixed(record.newHighSpeedDelta / 100.0, 2)));
    return lines;
}

/// Null where the level has no successor that can be played.
std::shared_ptr<LevelData> FollowingLevel()
{
    const LevelManager& level = *LevelManager::Instance();
    // The loading scene's level data is required only for a built-in level. Any other level yields
    // null here without touching it.
    const auto next = level.IsBuiltInLevel() ? Require(level.lockedLoadingScene->levelData).nextLevel : nullptr;
    return next && !next->comingSoon && next->IsPlayable() ? next : nullptr;
}

}  // namespace

void ResultUI::OnCreate()
{
    Singleton::OnCreate();
    Service<ResultScreen>::Provide(this);
    nextLevelBtn->onClickEvent.Add(this, &ResultUI::NextLevel);
    restartBtn->onClickEvent.Add(this, &ResultUI::RestartLevel);
    quitBtn->onClickEvent.Add(this, &ResultUI::ExitToMenu);
}

void ResultUI::Init()
{
    // Drops a run left from before, so that `ShowUI` cannot present it as the new one.
    _recorded.reset();
    newScoreGo->SetActive(false);
    SetButtonsInteractive(false);
    nextLevelBtn->Object().SetActive(FollowingLevel() != nullptr);
    // Undoes the lock for this button alone, so it is already interactive while `Reveal` runs.
    // `LeaveForNextLevel` allows for a choice made that early.
    nextLevelBtn->SetInteractive(true);
}

ResultUI::RecordedRun ResultUI::Record(const LevelData& levelData, int hs, int sr, int deathCount,
                                       bool collectAllScores)
{
    // Must be read before `SetScore`. The reveal finds newly earned quests by comparing this array
    // with the one read after saving, and would find none if both were read afterwards.
    RecordedRun run{.before = levelData.GetQuestClearArray()};
    // The limit itself still counts as within: with a maximum of 3, the third death passes and the
    // fourth does not.
    const bool isWithinDeaths = deathCount <= UserDataMobile::GetMaxDeathCountByDifficulty(levelData.difficulty);
    // A run that cannot be saved boasts no record, but the player must still get on.
    Guard("Saving the result", [&] {
        // If this throws, `run.record` keeps its initial value while `run.before` is still
        // returned for the screen.
        run.record = UserDataManager::Instance()->SetScore(levelData.level, hs, sr, isWithinDeaths, collectAllScores);
    });
    return run;
}

void ResultUI::RecordResult(const LevelData& level, const LevelResult& result)
{
    _recorded = Record(level, result.score, result.timeCs, result.deaths,
                       CollectionUIManager::Instance()->IsCollectAllScores());
}

void ResultUI::ShowResult(const LevelData& level, const LevelResult& result)
{
    ShowUI(level, result.score, result.timeCs, result.deaths, CollectionUIManager::Instance()->IsCollectAllScores());
}

void ResultUI::ShowUI(const LevelData& levelData, int hs, int sr, int deathCount, bool collectAllScores)
{
    Input::InputManager::DisableInput = true;
    Camera::CameraController::Instance()->isCanCameraRotate = false;
    Service<LevelPanels>::Get().OpenPanel(ResultPanel, false);
    animator->Play("Empty");
    levelNameText->text = fmt::format("Level {}", levelData.level);
    ShowFitted(*previewImage, GetLevelResources::GetFullTexture(levelData));

    // The exchange empties `_recorded` as it reads it, so a kept run is shown once. Without one,
    // the run is saved here, which is why this has to come before the quests are read again for
    // `Reveal`.
    const auto [before, record] =
        _recorded ? *std::exchange(_recorded, std::nullopt) : Record(levelData, hs, sr, deathCount, collectAllScores);
    scoreText->text = ScoreLines(hs, sr, record);

    const PerQuest<std::string> texts = QuestTexts(levelData);
    for (std::size_t quest = 0; quest < texts.size(); ++quest) {
        questTexts[quest]->text = texts[quest];
        // Draws the state from before the run, even for quests just earned. `Reveal` lights those
        // up one by one.
        ShowQuest(quest, before[quest]);
    }
    // Both arrays are passed by value, because the routine goes on after this call and its locals
    // are gone.
    StartRoutine(Reveal(record.isHighScore || record.isHighSpeed, before, levelData.GetQuestClearArray()));
}

void ResultUI::ShowQuest(std::size_t index, bool isDone) const
{
    // An open quest is drawn at a quarter of full opacity. The time quest keeps its gold tint in
    // both states, so only its alpha and sprite change.
    const float alpha = isDone ? 1 : OpenQuestAlpha;
    questIcons[index]->sprite = isDone ? questIconFull : questIconEmpty;
    questIcons[index]->color = (index == TimeQuest ? Gold : Color::White).WithAlpha(alpha);
    questTexts[index]->color = Color::White.WithAlpha(alpha);
}

void ResultUI::SetButtonsInteractive(bool interactive) const
{
    for (const Ref<MobileButton>& button : {nextLevelBtn, restartBtn, quitBtn})
        button->SetInteractive(interactive);
}

Task<> ResultUI::Reveal(bool isNewRecord, PerQuest<bool> before, PerQuest<bool> after)
{
    // The waits use unscaled time, so a changed time scale does not stretch or stall them.
    // Together they last about two seconds: 0.05 + 2 × 0.66 + 4 × 0.16 = 2.01.
    co_await Wait::UnscaledSeconds(0.05f);
    clearLevelAudio->Play();
    animator->Play("ResultsIn");
    co_await Wait::UnscaledSeconds(BeatSeconds);

    newScoreGo->SetActive(isNewRecord);
    if (isNewRecord)
        newScoreAudio->Play();
    // This beat passes with or without a new record, which keeps the quests on the same schedule.
    co_await Wait::UnscaledSeconds(BeatSeconds);

    for (std::size_t quest = 0; quest < after.size(); ++quest) {
        // Only quests earned by this run play an effect. One that was done before already looks
        // done and is passed over in silence.
        if (after[quest] && !before[quest]) {
            questIconEffects[quest]->Play();
            questActiveAudio->Play();
            ShowQuest(quest, true);
        }
        // Outside the condition, so each quest takes its slot in the rhythm whether or not it
        // lights up.
        co_await Wait::UnscaledSeconds(QuestSeconds);
    }
    // Control comes back only here, after the last quest. The first selection is made last, when
    // all three buttons are interactive and input is on.
    SetButtonsInteractive(true);
    Input::InputManager::DisableInput = false;
    navigationPage->NavigateToFirstSelect();
}

Task<> ResultUI::NextLevel()
{
    // The flag is claimed after this wait, not before it. A refusal therefore leaves the other
    // buttons working, and of two clicks that wait together the first to resume goes on while the
    // second stops at the exchange.
    if (co_await Service<FrontEnd>::Get().GetCanContinueGameTime() <= 0) {
        Log::Info("当前可玩时间不足，无法进行游戏！");
        co_return;
    }
    if (std::exchange(_isLeaving, true))
        co_return;
    // The request has to be complete and published before the fade starts, since the fade's
    // callback leaves for the loading scene. The camera mode carries over from the level just
    // played.
    const auto request = std::make_shared<CrossSceneDataContainer::NextLoadingScene>();
    request->levelData = FollowingLevel();
    request->cameraMode = LevelManager::Instance()->lockedLoadingScene->cameraMode;
    CrossSceneDataContainer::nextLoadingScene = request;
    nextLevelBtn->SetInteractive(false);
    TransitionManager::Instance()->StartTransition(Color::Black, LeaveSeconds,
                                                   [self = Ref(this)] { self->LeaveForNextLevel(); });
}

Task<> ResultUI::LeaveForNextLevel()
{
    Input::InputManager::DisableInput = false;  // The reveal, which would have done so, may not have ended.
    co_await Wait::NextFrame();
    co_await LevelManager::LeaveFor("1_Loading");
}

void ResultUI::RestartLevel() const
{
    // Reads the flag without claiming it, so a restart is refused once a fade towards the next
    // level or the menu has begun.
    if (!_isLeaving)
        LevelManager::Instance()->CallRestartOnResultUI();
}

void ResultUI::ExitToMenu()
{
    if (std::exchange(_isLeaving, true))
        return;
    // Puts time back to normal speed before the fade and the menu that follows it.
    Time::SetScale(1);
    BgmManager::Instance()->PlayBGM(nullptr, 0);
    TransitionManager::Instance()->StartTransition(Color::Black, LeaveSeconds, StateQuitGameFade::OnTransitionEnd);
}

void ResultUI::Describe(Contract<ResultUI>& contract)
{
    // The names are plain strings, independent of the fields: renaming a field does not rename its
    // entry, and the last one already differs from its field in its first letter.
    contract.Member("animator", &ResultUI::animator)
        .Member("levelNameText", &ResultUI::levelNameText)
        .Member("scoreText", &ResultUI::scoreText)
        .Member("newScoreGo", &ResultUI::newScoreGo)
        .Member("previewImage", &ResultUI::previewImage)
        .Member("questTexts", &ResultUI::questTexts)
        .Member("questIcons", &ResultUI::questIcons)
        .Member("questIconEffects", &ResultUI::questIconEffects)
        .Member("questIconEmpty", &ResultUI::questIconEmpty)
        .Member("questIconFull", &ResultUI::questIconFull)
        .Member("nextLevelBtn", &ResultUI::nextLevelBtn)
        .Member("restartBtn", &ResultUI::restartBtn)
        .Member("quitBtn", &ResultUI::quitBtn)
        .Member("navigationPage", &ResultUI::navigationPage)
        .Member("clearLevelAudio", &ResultUI::clearLevelAudio)
        .Member("newScoreAudio", &ResultUI::newScoreAudio)
        .Member("questActiveAudio", &ResultUI::questActiveAudio)
        .Member("loadingText", &ResultUI::loadingText)
        .Member("loadingProgress", &ResultUI::loadingProgress)
        .Member("CustomMapBG", &ResultUI::customMapBG);
}

}  // namespace Corvane::Tumbra2
