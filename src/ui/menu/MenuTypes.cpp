/*
 * Registers the behaviour classes of the menu with the table it is given, and keeps nothing
 * itself.
 */
#include "ui/menu/MenuTypes.h"

#include "ui/menu/BlurredView.h"
#include "ui/menu/CameraMover.h"
#include "ui/menu/GetVersion.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/menu/leaderboard/LeaderBoardUI.h"
#include "ui/menu/levels/LevelCardsController.h"
#include "ui/menu/levels/SelectLevelUI.h"
#include "ui/menu/profile/PlayerProfileUI.h"
#include "ui/menu/profile/UserInfoUI.h"

namespace Corvane::Tumbra2 {

void AddMenuTypes(BehaviourTypes& types)
{
    types.Add<BlurredView>();
    types.Add<CameraMover>();
    types.Add<GetVersion>();
    // This type and the list after it have no include of their own here; `LeaderBoardUI.h` brings
    // in both.
    types.Add<LeaderBoardItem>();
    types.Add<LeaderBoardItemsList>();
    types.Add<LevelCard>();
    types.Add<LevelCardsController>();
    types.Add<MainMenuUI>();
    types.Add<PlayerProfileUI>();
    types.Add<SelectLevelUI>();
    // The last two live in the nested `UI` namespace and need the qualifier.
    types.Add<UI::LeaderBoardUI>();
    types.Add<UI::UserInfoUI>();
}

}  // namespace Corvane::Tumbra2
