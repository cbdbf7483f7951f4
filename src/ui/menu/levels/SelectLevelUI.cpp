/*
 * Opens the level select page: passes the remembered level to the carousel and fills in the quest
 * and challenge counts. NeedSelectLevel starts from the saved preference, or 1 without one, and
 * then follows the carousel, which writes each newly targeted level back to it.
 */
#include "ui/menu/levels/SelectLevelUI.h"

#include "framework/settings/PlayerPrefsManager.h"
#include "framework/userdata/UserDataManager.h"
#include "ui/menu/levels/LevelCardsController.h"

namespace Corvane::Tumbra2 {

void SelectLevelUI::OnCreate()
{
    Singleton::OnCreate();
    NeedSelectLevel = PlayerPrefsManager::GetInt(PlayerPrefsManager::PlayerPrefsKey::LastSelectLevel, 1);
    // Only marks the cards as out of date; the next OnOpenPanel has them filled again.
    Localization::OnLocaleChanged().Add(this, [this](const Locale&) { needForceRefreshCard = true; });
}

void SelectLevelUI::OnOpenPanel()
{
    // The exchange reads the mark and clears it in one step, so one change of language costs one
    // refresh.
    levelCardsController->OnOpenPanel(NeedSelectLevel, std::exchange(needForceRefreshCard, false));

    const QuestClearCount count = UserDataManager::Instance()->userData.GetQuestClearCount();
    questMinText->text = std::to_string(count.questClearCount);
    questMaxText->text = std::to_string(count.questTotalCount);
    challengeMinText->text = std::to_string(count.challengeClearCount);
    challengeMaxText->text = std::to_string(count.challengeTotalCount);
}

void SelectLevelUI::Describe(Contract<SelectLevelUI>& contract)
{
    contract.Member("levelCardsController", &SelectLevelUI::levelCardsController)
        .Member("questMinText", &SelectLevelUI::questMinText)
        .Member("questMaxText", &SelectLevelUI::questMaxText)
        .Member("challengeMinText", &SelectLevelUI::challengeMinText)
        .Member("challengeMaxText", &SelectLevelUI::challengeMaxText)
        .Action("OnOpenPanel", &SelectLevelUI::OnOpenPanel);
}

}  // namespace Corvane::Tumbra2
