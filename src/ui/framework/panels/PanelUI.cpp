/*
 * Joins a panel's fade to its navigation page and to its ability to take pointers. Each alpha that
 * a fade sets passes through `SetAlpha`, which decides on both pointer flags.
 */
#include "ui/framework/panels/PanelUI.h"

#include "engine/widgets/layout/Canvas.h"
#include "ui/framework/navigation/NavigationManager.h"

namespace Corvane::Tumbra2 {

constexpr double TouchableAlpha = 0.99;

void PanelUI::Describe(Contract<PanelUI>& contract)
{
    contract.Base<UIElementBase>()
        .Member("navigationPage", &PanelUI::navigationPage)
        .Action("OpenPanel", &PanelUI::OpenPanel)
        .Action("ClosePanel", &PanelUI::ClosePanel);
}

float PanelUI::Alpha() const
{
    return Object().FindOrAdd<AlphaGroup>().alpha;
}

void PanelUI::SetAlpha(float alpha)
{
    AlphaGroup& group = Object().FindOrAdd<AlphaGroup>();
    group.alpha = alpha;
    // At an alpha of 0.5 the panel ignores pointers; at 1 it takes them.
    group.interactable = group.takesPointers = alpha > TouchableAlpha;
}

void PanelUI::OpenPanel(bool instant)
{
    // Must precede the fade, which jumps straight to its end on an inactive object.
    Object().SetActive(true);
    FadeInUI(instant);
    if (navigationPage)
        navigationPage->EnterPage(false);
}

void PanelUI::ClosePanel(bool instant)
{
    // An instant close leaves the Escape press for others.
    if (!instant)
        UseUpEscapeKey();
    FadeOutUI(instant);
}

}  // namespace Corvane::Tumbra2
