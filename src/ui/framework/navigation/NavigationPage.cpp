/*
 * Hands the role of current page from one page to another, with `NavigationManager::currentPage`
 * as the shared record. The old page exits while it is still the current one, and the new page's
 * callbacks run once it has taken over.
 */
#include "ui/framework/navigation/NavigationPage.h"

#include "ui/framework/navigation/NavigationManager.h"

namespace Corvane::Tumbra2 {

constexpr float EntryLockSeconds = 0.2f;

void NavigationPage::Describe(Contract<NavigationPage>& contract)
{
    contract.Member("enterResetSelected", &NavigationPage::enterResetSelected)
        .Member("enterDisableNavigation", &NavigationPage::enterDisableNavigation)
        .Member("firstSelected", &NavigationPage::firstSelected)
        .Member("currentSelected", &NavigationPage::currentSelected)
        .Member("onEnterPage", &NavigationPage::onEnterPage)
        .Member("onExitPage", &NavigationPage::onExitPage)
        .Action("EnterPage", &NavigationPage::EnterPage);
}

void NavigationPage::EnterPage(bool forceResetSelected)
{
    // A reference to the manager's own field, so the assignment below changes the current page for
    // everyone.
    Ref<NavigationPage>& current = NavigationManager::Instance()->currentPage;
    if (current.Get() == this)
        return;
    if (current)
        current->ExitPage();
    current = this;
    if (forceResetSelected || enterResetSelected)
        currentSelected = nullptr;
    if (enterDisableNavigation)
        _timer = EntryLockSeconds;
    onEnterPage();
}

void NavigationPage::ExitPage()
{
    // Done before the callbacks, so that a delayed call they set up is not cancelled with the old
    // ones.
    CancelDelayedCalls();
    onExitPage();
}

void NavigationPage::LateUpdate()
{
    // Unscaled time lets the lock run out while the game is paused.
    if (enterDisableNavigation && _timer > 0)
        _timer -= Time::UnscaledDeltaTime();
}

}  // namespace Corvane::Tumbra2
