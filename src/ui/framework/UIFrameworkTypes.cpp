#include "ui/framework/UIFrameworkTypes.h"

#include "ui/framework/ClickSound.h"
#include "ui/framework/IconToggle.h"
#include "ui/framework/MenuButton.h"
#include "ui/framework/MobileButton.h"
#include "ui/framework/ModalWindowManager.h"
#include "ui/framework/NavigationManager.h"
#include "ui/framework/PanelUIManager.h"
#include "ui/framework/UITag.h"
#include "ui/framework/UITheme.h"
#include "ui/framework/perspective/HoverPerspectiveUI.h"

namespace Corvane::Tumbra2 {

void AddUIFrameworkTypes(BehaviourTypes& types)
{
    types.Add<ClickSound>();
    types.Add<CornerPinImage>();
    types.Add<CornerPinText>();
    types.Add<DelayOpenFirstPage>();
    types.Add<HoverPerspectiveUI>();
    types.Add<IconToggle>();
    types.Add<IconToggleGroup>();
    types.Add<MenuButton>();
    types.Add<MobileButton>();
    types.Add<MobileButtonSwitch>();
    types.Add<MobileButtonWithText>();
    types.Add<ModalWindowManager>();
    types.Add<NavigationManager>();
    types.Add<NavigationPage>();
    types.Add<PanelUI>();
    types.Add<PanelUIManager>();
    types.Add<SettingsElement>();
    types.Add<ThemeColor>();
    types.Add<UISFXManager>();
    types.Add<UITag>();
}

}  // namespace Corvane::Tumbra2
