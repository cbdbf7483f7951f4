/*
 * Opening a window makes its own page current and remembers the page to go back to; closing it
 * enters that page again. The page changes go through `NavigationPage::EnterPage`, which exits
 * whichever page was current.
 */
#include "ui/framework/navigation/ModalWindowManager.h"

#include "ui/framework/controls/UISFXManager.h"
#include "ui/framework/navigation/NavigationManager.h"

namespace Corvane::Tumbra2 {

constexpr float DialogVolume = 0.5f;

void ModalWindowManager::Describe(Contract<ModalWindowManager>& contract)
{
    contract.Base<ModalWindow>()
        .Member("windowTitle", &ModalWindowManager::windowTitle)
        .Member("windowDescription", &ModalWindowManager::windowDescription)
        .Member("titleKey", &ModalWindowManager::titleKey)
        .Member("descriptionKey", &ModalWindowManager::descriptionKey)
        .Member("useLocalization", &ModalWindowManager::useLocalization)
        .Member("navigationPage", &ModalWindowManager::_navigationPage)
        .Action("OpenWindow", &ModalWindowManager::OpenWindow)
        .Action("OpenOverCurrentPage", &ModalWindowManager::OpenOverCurrentPage)
        .Action("CloseWindow", &ModalWindowManager::CloseWindow);
}

void ModalWindowManager::OpenWindow(Ref<NavigationPage> nav)
{
    // Stored before the test, so an open window takes the new return page too. It may be null, and
    // closing then enters no page.
    _prevNavigationPage = nav;
    if (IsOn())
        return;
    // Without `useLocalization` the labels keep the text they have.
    if (useLocalization && windowTitle)
        windowTitle->SetText(titleKey.Text());
    if (useLocalization && windowDescription)
        windowDescription->SetText(descriptionKey.Text());
    Open();
    _navigationPage->EnterPage(false);
    UISFXManager::Instance()->PlaySFX(UISFXManager::UISFXType::ShowDialog, DialogVolume);
}

// While the window is open the current page may be its own, and taking that as the return page
// would make the window return to itself. Hence the test comes before the call.
void ModalWindowManager::OpenOverCurrentPage()
{
    if (!IsOn())
        OpenWindow(NavigationManager::Instance()->currentPage);
}

void ModalWindowManager::CloseWindow()
{
    if (!IsOn())
        return;
    // Reached only when there is a window to close, so a call on a closed one leaves the key press
    // for others.
    UseUpEscapeKey();
    Close();
    if (_prevNavigationPage)
        _prevNavigationPage->EnterPage(false);
}

}  // namespace Corvane::Tumbra2
