#pragma once

#include "engine/widgets/controls/ModalWindow.h"
#include "engine/widgets/text/Label.h"
#include "ui/framework/navigation/NavigationPage.h"

namespace Corvane::Tumbra2 {

/// A modal window that has a page of its own, and returns to the page that it was opened from.
class ModalWindowManager final : public ModalWindow {
public:
    Ref<Label> windowTitle;        ///< Optional.
    Ref<Label> windowDescription;  ///< Optional.
    LocalizedString titleKey;
    LocalizedString descriptionKey;
    bool useLocalization = false;

    static void Describe(Contract<ModalWindowManager>& contract);

    /// On an open window this only changes the page to return to.
    void OpenWindow(Ref<NavigationPage> nav);
    void OpenOverCurrentPage();
    void CloseWindow();

private:
    Ref<NavigationPage> _navigationPage;
    Ref<NavigationPage> _prevNavigationPage;
};

}  // namespace Corvane::Tumbra2
