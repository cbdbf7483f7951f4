#pragma once

#include "ui/framework/navigation/NavigationItem.h"

namespace Corvane::Tumbra2 {

/// The controls of a panel or window. One page is current at a time.
class NavigationPage final : public Behaviour {
public:
    bool enterResetSelected = false;
    bool enterDisableNavigation = true;  ///< Entering locks navigation for a moment.
    Ref<NavigationItem> firstSelected;
    Ref<NavigationItem> currentSelected;
    CallbackList<> onEnterPage;
    CallbackList<> onExitPage;

    static void Describe(Contract<NavigationPage>& contract);

    /// Exits the current page first. Does nothing when this is the current one.
    void EnterPage(bool forceResetSelected);
    void ExitPage();

    // The game is played by touch, so the selection never moves.
    void NavigateTo(Ref<NavigationItem>) {}
    void NavigateToFirstSelect() {}
    void CancelDisableNavi() {}

private:
    void LateUpdate() override;

    float _timer = 0;  ///< Seconds left of the lock.
};

}  // namespace Corvane::Tumbra2
