/*
 * Forwards the question about game time to `GameSDKManager`, and notes in a static of `MainMenuUI`
 * which state to enter, without opening the menu itself.
 */
#include "ui/StoreFrontEnd.h"

#include "ui/menu/MainMenuUI.h"
#include "ui/store/GameSDKManager.h"

namespace Corvane::Tumbra2 {

Task<int> StoreFrontEnd::GetCanContinueGameTime()
{
    return GameSDKManager::Instance().GetCanContinueGameTime();
}

void StoreFrontEnd::ReturnToLevelSelect(bool isLevelSelect)
{
    using enum MainMenuUI::EnterState;
    MainMenuUI::enterState = isLevelSelect ? SelectLevel : MainPanel;
}

}  // namespace Corvane::Tumbra2
