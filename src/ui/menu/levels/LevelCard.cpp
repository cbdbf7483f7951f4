/*
 * Fills one card of the carousel from a level's data and passes taps on. SetLevel is the way in:
 * it stores the level, sets the cover, then works through ShowDifficulty, which reads the stored
 * level, and SetQuestClearStatus, which takes its icons from LevelCardsController. A level that is
 * not playable keeps its cover, but the reason for its refusal takes the place of the difficulty
 * tag and the quests. A tap goes to the controller, which decides what it means.
 */
#include "ui/menu/levels/LevelCard.h"

#include "ui/GetLevelResources.h"
#include "ui/QuestTexts.h"
#include "ui/menu/levels/LevelCardsController.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr float OpenQuestIconAlpha = 0.3f;
constexpr float OpenQuestTextAlpha = 0.5f;
constexpr float QuestRowHeight = 58;  ///< Pixels of the canvas, as the card's template gives them.

}  // namespace

// Runs again on the same card when the carousel refreshes, so each switch here is set both ways
// and nothing is left over from the last call.
void LevelCard::SetLevel(std::shared_ptr<LevelData> levelData)
{
    _levelData = std::move(levelData);
    const LevelData& level = Require(_levelData);
    cover->SetTexture(GetLevelResources::GetPreviewTexture(level));
    ShowDifficulty();

    const auto isDone = level.GetQuestClearArray();
    std::array<std::string, 4> texts = QuestTexts(level);
    if (!level.IsPlayable())  // The whole of why is in the log, for the level's maker.
        texts = {Localization::Text(level.RefusalTextKey())};
    // For a refused level texts holds the refusal at 0 and empty strings after it, so only the
    // first row stays on, without its icon.
    for (std::size_t quest = 0; quest < questTexts.size(); ++quest) {
        SetQuestClearStatus(quest, isDone[quest]);
        questTexts[quest]->text = texts[quest];
        questIcons[quest]->Object().SetActive(level.IsPlayable());
        questTexts[quest]->Object().Parent()->SetActive(quest == 0 || level.IsPlayable());
    }
    // The refusal has the room of all four quests, in as many lines as it takes.
    Label& first = *questTexts[0];
    first.wrap = !level.IsPlayable();
    // One row is 58 high; a refusal gets 4 * 58 = 232.
    Rect::Of(*first.Object().Parent()).size.y = QuestRowHeight * (level.IsPlayable() ? 1 : questTexts.size());
    locked->SetActive(!level.CheckUnlocked());
    Object().name = fmt::format("Level{}", level.level);
}

void LevelCard::ShowDifficulty() const
{
    // The order matters: difficulty is the index, so 0 shows easyTag and 4 shows masterTag.
    const std::array tags{easyTag, normalTag, hardTag, expertTag, masterTag};
    UITag& shown = *At(tags, _levelData->difficulty, "difficulty");
    for (const Ref<UITag>& tag : tags)
        tag->Object().SetActive(tag.Get() == &shown && _levelData->IsPlayable());
    shown.UpdateLocalize();
}

void LevelCard::SetQuestClearStatus(std::size_t questIndex, bool clear) const
{
    // The controller must be reachable through Instance() by now, even while its own OnCreate is
    // still making the cards.
    const LevelCardsController& carousel = *LevelCardsController::Instance();
    Picture& icon = *At(questIcons, questIndex, "questIndex");
    icon.sprite = clear ? carousel.questClearIcon : carousel.questLockedIcon;
    icon.color = Color::White.WithAlpha(clear ? 1 : OpenQuestIconAlpha);
    questTexts[questIndex]->color = Color::White.WithAlpha(clear ? 1 : OpenQuestTextAlpha);
}

void LevelCard::OnPointerClick(const Pointer&)
{
    LevelCardsController::Instance()->OnLevelClicked(_levelData);
}

void LevelCard::Describe(Contract<LevelCard>& contract)
{
    contract.Member("canvas", &LevelCard::canvas)
        .Member("cardGroup", &LevelCard::cardGroup)
        .Member("glowGroup", &LevelCard::glowGroup)
        .Member("cover", &LevelCard::cover)
        .Member("easyTag", &LevelCard::easyTag)
        .Member("normalTag", &LevelCard::normalTag)
        .Member("hardTag", &LevelCard::hardTag)
        .Member("expertTag", &LevelCard::expertTag)
        .Member("masterTag", &LevelCard::masterTag)
        .Member("questIcons", &LevelCard::questIcons)
        .Member("questTexts", &LevelCard::questTexts)
        .Member("locked", &LevelCard::locked);
}

}  // namespace Corvane::Tumbra2
