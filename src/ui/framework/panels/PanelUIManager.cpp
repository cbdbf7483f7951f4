/*
 * Keeps one panel of a list open and turns between them. Calls from outside and page turns lead to
 * the two-argument `OpenPanelByIndex`, which closes the old panel and opens the new one.
 * `currentPanelIndex` must name the open panel, as the next switch closes whatever it points to.
 */
#include "ui/framework/panels/PanelUIManager.h"

#include "engine/widgets/controls/ModalWindow.h"
#include "ui/framework/controls/UISFXManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

void PanelUIManager::Describe(Contract<PanelUIManager>& contract)
{
    // The cast picks the overload with one argument, so authored calls are animated and raise
    // `onPageChanged`.
    contract.Member("panels", &PanelUIManager::panels)
        .Member("firstOpenPanel", &PanelUIManager::firstOpenPanel)
        .Member("onPageChanged", &PanelUIManager::onPageChanged)
        .Member("disableOpenPanel", &PanelUIManager::disableOpenPanel)
        .Action("OpenPanelByIndex", static_cast<void (PanelUIManager::*)(int)>(&PanelUIManager::OpenPanelByIndex))
        .Action("OpenPrevPage", &PanelUIManager::OpenPrevPage)
        .Action("OpenNextPage", &PanelUIManager::OpenNextPage);
}

// Puts every panel in a known state without animation, sound or `onPageChanged`, and does not look
// at `disableOpenPanel`.
void PanelUIManager::Start()
{
    const int first = Clamped(firstOpenPanel);
    for (int index = 0; index < std::ssize(panels); ++index) {
        if (index == first)
            panels[index].panelUI->OpenPanel(true);
        else
            panels[index].panelUI->FadeOutUI(true);
    }
    currentPanelIndex = first;
}

void PanelUIManager::OpenPanelByIndex(int index, bool instant)
{
    if (disableOpenPanel)
        return;
    index = Clamped(index);
    PanelUI& opened = *At(panels, index).panelUI;
    Log::Info("Open Panel: [{}]{}", index, opened.Object().name);
    // Closing comes first. Asking for the panel already open is not skipped: it is closed and then
    // opened again.
    At(panels, currentPanelIndex).panelUI->ClosePanel(instant);
    opened.OpenPanel(instant);
    currentPanelIndex = index;
    if (!instant)
        UISFXManager::Instance()->PlaySFX(UISFXManager::UISFXType::ChangePanel, 1);
}

void PanelUIManager::OpenPanelByIndex(int index)
{
    // Tested here as well, or `onPageChanged` would be raised for a switch that did not happen.
    if (disableOpenPanel)
        return;
    OpenPanelByIndex(index, false);
    onPageChanged(index);
}

void PanelUIManager::Turn(int pages)
{
    // Turning stops at the ends and does not wrap: with four panels, a step on from 3 gives 4, is
    // clamped to 3 and does nothing.
    if (const int target = Clamped(currentPanelIndex + pages); target != currentPanelIndex)
        OpenPanelByIndex(target);
}

// With four panels, 7 becomes 3 and -2 becomes 0. An empty list also gives 0, which is then no
// valid index.
int PanelUIManager::Clamped(int index) const
{
    return std::max(0, std::min(index, static_cast<int>(panels.size()) - 1));
}

Task<> DelayOpenFirstPage::OpenFirstPage()
{
    co_await Wait::NextFrame();
    Object().Get<PanelSwitcher>().OpenFirstPanel();
}

}  // namespace Corvane::Tumbra2
