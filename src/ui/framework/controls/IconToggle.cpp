/*
 * Draws icons that are on or off and, in a group, keeps one of them on. Toggle takes the player's
 * wish and plays the sound, then either updates itself or asks its group, whose SetToggleOn
 * updates all members. UpdateToggleStatus is where the state changes and listeners hear of it, so
 * the first setup through it makes no sound.
 */
#include "ui/framework/controls/IconToggle.h"

#include "ui/framework/controls/UISFXManager.h"

namespace Corvane::Tumbra2 {

void IconToggleGroup::Describe(Contract<IconToggleGroup>& contract)
{
    contract.Member("iconToggles", &IconToggleGroup::iconToggles);
}

void IconToggleGroup::OnCreate()
{
    Ref<IconToggle> chosen;
    // The last toggle marked as on wins, or the first if none is: off, on, on picks the third.
    for (const Ref<IconToggle>& toggle : iconToggles)
        if (!chosen || toggle->isOn)
            chosen = toggle;
    if (chosen)
        SetToggleOn(*chosen);
}

void IconToggleGroup::SetToggleOn(const IconToggle& toggle)
{
    for (const Ref<IconToggle>& each : iconToggles)
        each->UpdateToggleStatus(each.Get() == &toggle);
}

void IconToggle::Describe(Contract<IconToggle>& contract)
{
    contract.Member("icon", &IconToggle::icon)
        .Member("extraToggleOnIcon", &IconToggle::extraToggleOnIcon)
        .Member("toggleOnIcon", &IconToggle::toggleOnIcon)
        .Member("isOn", &IconToggle::isOn)
        .Member("toggleOff", &IconToggle::toggleOff)
        .Member("toggleOn", &IconToggle::toggleOn)
        .Member("toggleHighlight", &IconToggle::toggleHighlight)
        .Member("iconContainers", &IconToggle::iconContainers)
        .Member("toggleGroup", &IconToggle::toggleGroup)
        .Member("onValueChanged", &IconToggle::onValueChanged)
        .Action("Toggle", &IconToggle::Toggle);
}

void IconToggle::Toggle(bool on)
{
    // Leaves before the sound, so a click that changes nothing is silent.
    if (on == isOn || (toggleGroup && !on))
        return;
    UISFXManager::Instance()->PlaySFX(UISFXManager::UISFXType::Selected, 1);
    if (toggleGroup)
        toggleGroup->SetToggleOn(*this);
    else
        UpdateToggleStatus(on);
}

void IconToggle::UpdateToggleStatus(bool on)
{
    // Comes before the assignment, so listeners get the old state and also read it from isOn.
    // Setting the same state again, as OnCreate does, only redraws.
    if (on != isOn)
        onValueChanged(isOn);
    isOn = on;
    for (const Ref<Picture>& container : iconContainers)
        container->sprite = extraToggleOnIcon && on ? toggleOnIcon : icon;
    toggleOn->alpha = on ? 1 : 0;
    toggleOff->alpha = on ? 0 : 1;
}

}  // namespace Corvane::Tumbra2
