/*
 * Binds the leaderboard panel's fields to the names they go by in its contract, and does no other
 * work.
 */
#include "ui/menu/leaderboard/LeaderBoardUI.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ModalWindow.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/text/Label.h"
#include "ui/framework/controls/UITag.h"
#include "ui/framework/controls/UITheme.h"

namespace Corvane::Tumbra2::UI {

void LeaderBoardUI::Describe(Contract<LeaderBoardUI>& contract)
{
    // The five difficulty tags go in as one array under a single name, and `onGhostStartGame` is a
    // list of callbacks rather than a widget. `myHsScore` and `mySrScore` are left out, so this
    // contract does not cover them and they begin at `NoScore`, which is -1. As the names are
    // strings, renaming a field here does not rename its entry.
    contract.Member("background", &LeaderBoardUI::background)
        .Member("levelNameText", &LeaderBoardUI::levelNameText)
        .Member("glow", &LeaderBoardUI::glow)
        .Member("difficultyText", &LeaderBoardUI::difficultyText)
        .Member("bestHsAvatar", &LeaderBoardUI::bestHsAvatar)
        .Member("bestHsUserName", &LeaderBoardUI::bestHsUserName)
        .Member("bestHsScore", &LeaderBoardUI::bestHsScore)
        .Member("bestSrAvatar", &LeaderBoardUI::bestSrAvatar)
        .Member("bestSrUserName", &LeaderBoardUI::bestSrUserName)
        .Member("bestSrScore", &LeaderBoardUI::bestSrScore)
        .Member("difficultyTags", &LeaderBoardUI::difficultyTags)
        .Member("leaderBoardItemsListHs", &LeaderBoardUI::leaderBoardItemsListHs)
        .Member("leaderBoardItemsListSr", &LeaderBoardUI::leaderBoardItemsListSr)
        .Member("loading", &LeaderBoardUI::loading)
        .Member("loadingProgress", &LeaderBoardUI::loadingProgress)
        .Member("loadingText", &LeaderBoardUI::loadingText)
        .Member("syncButton", &LeaderBoardUI::syncButton)
        .Member("modalWindow", &LeaderBoardUI::modalWindow)
        .Member("theme", &LeaderBoardUI::theme)
        .Member("onGhostStartGame", &LeaderBoardUI::onGhostStartGame);
}

}  // namespace Corvane::Tumbra2::UI
