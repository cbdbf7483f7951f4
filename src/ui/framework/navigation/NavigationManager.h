#pragma once

#include "framework/Singleton.h"
#include "gameplay/input/InputManager.h"
#include "ui/framework/navigation/NavigationPage.h"

namespace Corvane::Tumbra2 {

/// Knows the scene's current page. Moving a selection by keys or gamepad is switched off: the game is played by touch.
class NavigationManager final : public Singleton<NavigationManager> {
public:
    static constexpr bool enableNavigation = false;
    static constexpr bool forceDisableNavigation = true;

    Ref<NavigationPage> currentPage;
    CallbackList<NavigationDirection> onNavigate;

    Ref<NavigationItem> CurrentSelected() const { return currentPage ? currentPage->currentSelected : nullptr; }

    void EnableNavigation() {}
    void DisableNavigation() {}
    void Submit() {}
    void Navigate(NavigationDirection) {}
    void InvokeNavigateEvent(Ref<NavigationItem>, NavigationDirection) {}
    void CheckCurrentSelected() {}
    void CheckForEmptyObject() {}
    void OnSubmit() {}
    void OnNavigate() {}
    Ref<NavigationItem> GetNavigationItemTarget(NavigationDirection, Ref<NavigationItem>) const { return nullptr; }
};

/// Keeps the press of Escape that closes one thing from closing what lies under it too.
inline void UseUpEscapeKey()
{
    if (Input::InputManager::GetKeyDown(KeyCode::Escape))
        Input::InputManager::Refresh();
}

}  // namespace Corvane::Tumbra2
