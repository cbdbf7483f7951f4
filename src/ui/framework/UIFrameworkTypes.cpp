/*
 * Registers the behaviour classes of the UI framework with the type table it is given, one Add for
 * each class.
 */
#include "ui/framework/UIFrameworkTypes.h"

#include "ui/framework/controls/ClickSound.h"
#include "ui/framework/controls/IconToggle.h"
#include "ui/framework/controls/MenuButton.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/framework/controls/UITag.h"
#include "ui/framework/controls/UITheme.h"
#include "ui/framework/navigation/ModalWindowManager.h"
#include "ui/framework/navigation/NavigationManager.h"
#include "ui/framework/panels/PanelUIManager.h"
#include "ui/framework/perspective/HoverPerspectiveUI.h"

namespace Corvane::Tumbra2 {

void AddUIFrameworkTypes(BehaviourTypes& types)
{
    // A new class needs its own line here, in alphabetical order, and its header above. Not every
    // class has a header of its own name in that list: NavigationPage and PanelUI, for example,
    // come in through others.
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
