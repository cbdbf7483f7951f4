/*
 * Passes the level's requests on to the panel manager on the same object.
 */
#include "ui/level/LevelPanelHost.h"

#include "ui/framework/navigation/NavigationManager.h"
#include "ui/framework/panels/PanelUIManager.h"

namespace Corvane::Tumbra2 {

void LevelPanelHost::OpenPanel(int index, bool atOnce)
{
    Object().Get<PanelUIManager>().OpenPanelByIndex(index, atOnce);
}

bool LevelPanelHost::CanLeavePausePanel() const
{
    // The pause panel must be the current one, and navigation must not be switched off.
    return Object().Get<PanelUIManager>().currentPanelIndex == PausePanel &&
           !NavigationManager::Instance()->forceDisableNavigation;
}

}  // namespace Corvane::Tumbra2
