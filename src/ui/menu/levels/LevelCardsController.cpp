/*
 * Runs the level carousel: makes one card per level of the catalogue, moves the cards and starts
 * the chosen level. Two positions drive it: targetProgress is the whole card to centre, and
 * _lerpedProgress is where the carousel stands now. Taps and the opening page set the first; a
 * drag moves the second and retargets the nearest card. FixedUpdate closes the gap between them
 * when no drag is on, and LayOut places each card by its distance from _lerpedProgress. A tap on
 * the centred card goes on to EnterLevel.
 */
#include "ui/menu/levels/LevelCardsController.h"

#include "framework/scenes/CrossSceneDataContainer.h"
#include "framework/scenes/Passage.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/effects/TransitionManager.h"
#include "ui/framework/controls/UISFXManager.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/levels/SelectLevelUI.h"
#include "ui/store/GameSDKManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

namespace {

using Sound = UISFXManager::UISFXType;

// A gap of 2 cards shrinks to 1.86 after one step and falls below SnapCards after about 105, when
// FixedUpdate sets the exact target.
constexpr float GlidePerStep = 0.07f;  ///< Of the way that is left.
constexpr float SnapCards = 0.001f;
constexpr float SlideInCards = 2;
constexpr float OverrunCards = 1.5f;
constexpr float VisibleCards = 2.5f;  ///< To either side.
constexpr float CardsPerUnit = 0.01f;
constexpr float ResistancePerCard = 5;  ///< Beyond the ends.
constexpr float EnterSeconds = 1;

const std::vector<std::shared_ptr<LevelData>>& Catalogue()
{
    return UserDataManager::Instance()->levelDatas;
}

void Play(Sound sound)
{
    UISFXManager::Instance()->PlaySFX(sound, 1);
}

// The cards seem to stand on a ring: toward the sides they crowd together and shrink.
float CardX(float offset)
{
    // One card out gives x = 388, two give 685, so the gap narrows from 388 to 296. The curve
    // rises only up to an offset of about 2.97; VisibleCards must stay below that, or outer cards
    // would turn back toward the centre.
    return 403.37f * offset - 15.278f * offset * offset * offset;
}

// 0.98 at the centre and 0.63 two cards out, the same on both sides.
float CardScale(float offset)
{
    return 0.9821f - 0.0888f * offset * offset;
}

}  // namespace

void LevelCardsController::OnCreate()
{
    // Comes before the cards are made, because SetLevel reaches back to this controller through
    // Instance().
    Singleton::OnCreate();
    for (const std::shared_ptr<LevelData>& level : Catalogue()) {
        LevelCard& card = Require(levelCardPrefab).Instantiate(&*containers.front()).Get<LevelCard>();
        card.SetLevel(level);
        // Card n shows level n of the catalogue. Refreshing, targeting and tapping all rely on
        // this shared index.
        levelCards.emplace_back(&card);
    }
}

void LevelCardsController::OnOpenPanel(int targetLevel, bool forceRefreshLevelCards)
{
    SetTargetLevelCard(targetLevel);
    // Starts two cards short of the target, so that the carousel glides in: level 5 has target 4
    // and starts at 2.
    _lerpedProgress = static_cast<float>(targetProgress) - SlideInCards;
    if (forceRefreshLevelCards)
        for (std::size_t index = 0; index < levelCards.size(); ++index)
            levelCards[index]->SetLevel(At(Catalogue(), index));
}

void LevelCardsController::SetTargetLevelCard(int level)
{
    // Levels count from 1 and targetProgress from 0. With ten cards, level 0 becomes index 0 and
    // level 12 becomes index 9.
    targetProgress = std::max(1, std::min(level, static_cast<int>(levelCards.size()))) - 1;
    SetLevelNameAndScore(targetProgress + 1);
}

void LevelCardsController::SetLevelNameAndScore(int level) const
{
    const LevelData& levelData = *At(Catalogue(), level - 1, "level");
    // The flag picks the score or the time. A value below zero shows as a dash.
    const int score = levelData.GetBestScore(true);
    const int timeCs = levelData.GetBestScore(false);
    levelIndexText->text = fmt::format("第 {} 关", level);
    levelNameText->text = levelData.levelName.Text();
    levelScoreHs->text = "HS " + (score < 0 ? "-" : std::to_string(score));
    levelScoreSr->text = "SR " + (timeCs < 0 ? "-" : UserDataMobile::CsToTimeString(timeCs));
    // Remembers the level, so that SelectLevelUI opens the page on it next time.
    SelectLevelUI::Instance()->NeedSelectLevel = level;
}

void LevelCardsController::FixedUpdate()
{
    const auto target = static_cast<float>(targetProgress);
    // During a drag the pointer alone moves the carousel; a glide would pull against it.
    if (!isDragging)
        _lerpedProgress =
            std::abs(_lerpedProgress - target) > SnapCards ? Lerp(_lerpedProgress, target, GlidePerStep) : target;
    // The lower limit has to admit the slide-in to the first card, which starts at -2. With ten
    // cards the upper one is 11.5, which is 2.5 past the last card.
    _lerpedProgress = Clamp(_lerpedProgress, -SlideInCards, CardCount() + OverrunCards);

    for (std::size_t index = 0; index < levelCards.size(); ++index)
        LayOut(*levelCards[index], static_cast<float>(index) - _lerpedProgress);
}

void LevelCardsController::LayOut(LevelCard& card, float offset) const
{
    // Each container takes a band one card wide, and the outer two all that is out of sight.
    const float band = Clamp(std::floor(VisibleCards + 1 - offset), 0, static_cast<float>(containers.size() - 1));
    // The centred card gets floor(3.5 - 0) = 3, the middle of the seven; offset 2.5 gets 1, and
    // anything beyond it 0.
    SceneObject& container = *containers[static_cast<std::size_t>(band)];
    if (card.Object().Parent() != &container)
        card.Object().SetParent(&container);

    // Open at the left end and closed at the right, to match the bands: visible cards fall in 1 to
    // 5, hidden ones in 0 and 6.
    card.canvas->SetEnabled(offset > -VisibleCards && offset <= VisibleCards);
    if (!card.canvas->IsEnabled())
        return;
    Rect::Of(card).SetPosition({CardX(offset), 0});
    card.GetTransform().SetLocalScale({CardScale(offset), CardScale(offset), 1});
    card.cardGroup->alpha = alphaCurve.Evaluate(offset);
    card.glowGroup->alpha = glowAlphaCurve.Evaluate(offset);
}

void LevelCardsController::OnDrag(const Pointer& pointer)
{
    isDragging = true;
    // Zero while the position is between the first card and half a card past the last. At -0.4 it
    // is 0.4, and the divisor below becomes 1 + 5 * 0.4 = 3, so the carousel moves a third as far.
    const float overshoot = std::max({0.0f, -_lerpedProgress, _lerpedProgress - (CardCount() - 0.5f)});
    const float units = pointer.delta.x / Canvas::Scale();
    // Subtracted because a drag to the left, with a negative delta, brings on later cards: -100
    // units add one card at sensitivity 1.
    _lerpedProgress -= units * CardsPerUnit * sensitivity / (1 + ResistancePerCard * overshoot);
    TargetNearestCard();
}

void LevelCardsController::OnEndDrag(const Pointer&)
{
    isDragging = false;
    TargetNearestCard();
    Play(Sound::Selected);
}

void LevelCardsController::TargetNearestCard()
{
    // Position 3.6 rounds to 4, which is level 5. Positions beyond the ends are held to the first
    // or last card by SetTargetLevelCard.
    SetTargetLevelCard(RoundToInt(_lerpedProgress) + 1);
}

void LevelCardsController::OnLevelClicked(const std::shared_ptr<LevelData>& levelData)
{
    if (MainMenuUI::Instance()->IsLocked())
        return;
    // Compares pointers, not contents, so a card must hold the very object that is in the
    // catalogue.
    const auto index = static_cast<int>(std::ranges::find(Catalogue(), levelData) - Catalogue().begin());
    if (index == targetProgress) {
        EnterLevel(levelData);
    } else {
        SetTargetLevelCard(index + 1);
        Play(Sound::Selected);
    }
}

// Takes its own share of the level, because the caller's reference may be gone when the coroutine
// resumes after co_await.
Task<> LevelCardsController::EnterLevel(std::shared_ptr<LevelData> levelData)
{
    if (!levelData || !levelData->CheckUnlocked()) {
        Log::Info("Level Data is Null or Locked");
        co_return;
    }
    if (co_await GameSDKManager::Instance().GetCanContinueGameTime() <= 0) {
        Log::Info("当前可玩时间不足，无法进行游戏！");
        co_return;
    }
    if (!carouselGroup->interactable)  // An earlier click got its answer meanwhile.
        co_return;

    Log::Info("Entering level {}", levelData->level);
    carouselGroup->takesPointers = false;
    // Also stops any other call that is still waiting for its answer: it finds this false after
    // its co_await.
    carouselGroup->interactable = false;
    const auto request = std::make_shared<CrossSceneDataContainer::NextLoadingScene>();
    request->levelData = levelData;
    // Must be set before the transition starts, since the transition's callback loads the next
    // scene.
    CrossSceneDataContainer::nextLoadingScene = request;
    Play(Sound::StartGame);
    TransitionManager::Instance()->StartTransition(Color::Black, EnterSeconds, [] { LoadPassage("1_Loading"); });
}

void LevelCardsController::Describe(Contract<LevelCardsController>& contract)
{
    contract.Member("carouselGroup", &LevelCardsController::carouselGroup)
        .Member("questLockedIcon", &LevelCardsController::questLockedIcon)
        .Member("questClearIcon", &LevelCardsController::questClearIcon)
        .Member("sensitivity", &LevelCardsController::sensitivity)
        .Member("alphaCurve", &LevelCardsController::alphaCurve)
        .Member("glowAlphaCurve", &LevelCardsController::glowAlphaCurve)
        .Member("containers", &LevelCardsController::containers)
        .Member("levelCardPrefab", &LevelCardsController::levelCardPrefab)
        .Member("levelIndexText", &LevelCardsController::levelIndexText)
        .Member("levelNameText", &LevelCardsController::levelNameText)
        .Member("levelScoreHs", &LevelCardsController::levelScoreHs)
        .Member("levelScoreSr", &LevelCardsController::levelScoreSr);
}

}  // namespace Corvane::Tumbra2
