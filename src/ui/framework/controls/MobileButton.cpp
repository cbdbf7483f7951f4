/*
 * A press moves a button from its normal layer to the highlighted one and back, and a click raises
 * its callbacks and then its sound. The pointer handlers all test `_interactive`, which stays
 * false until `Start` copies the authored `interactive` into it through `SetInteractive`. The two
 * derived buttons add a layer for being switched on, and a width that follows the text.
 */
#include "ui/framework/controls/MobileButton.h"

namespace Corvane::Tumbra2 {

void MobileButton::Describe(Contract<MobileButton>& contract)
{
    contract.Member("interactive", &MobileButton::interactive)
        .Member("normal", &MobileButton::normal)
        .Member("highlighted", &MobileButton::highlighted)
        .Member("disabled", &MobileButton::disabled)
        .Member("sfxType", &MobileButton::sfxType)
        .Member("onClickEvent", &MobileButton::onClickEvent)
        .Action("SetInteractive", &MobileButton::SetInteractive);
}

void MobileButton::SetInteractive(bool isInteractive)
{
    _interactive = isInteractive;
    SetButtonStatus(isInteractive ? ButtonStatus::Normal : ButtonStatus::Disabled);
}

// Changes the look alone and leaves `_interactive` as it was. `Highlighted`, for instance, gives
// the three layers alphas of 0, 1 and 0.
void MobileButton::SetButtonStatus(ButtonStatus status)
{
    const auto show = [status](const Ref<AlphaGroup>& layer, ButtonStatus itsStatus) {
        if (layer)
            layer->alpha = status == itsStatus ? 1 : 0;
    };
    show(normal, ButtonStatus::Normal);
    show(highlighted, ButtonStatus::Highlighted);
    show(disabled, ButtonStatus::Disabled);
}

void MobileButton::OnPointerDown(const Pointer&)
{
    if (_interactive)
        SetButtonStatus(ButtonStatus::Highlighted);
}

void MobileButton::OnPointerUp(const Pointer&)
{
    if (_interactive)
        SetButtonStatus(ButtonStatus::Normal);
}

void MobileButton::OnPointerClick(const Pointer&)
{
    if (!_interactive)
        return;
    // `_interactive` is not tested again after the callbacks, so a click that disables the button
    // still sounds.
    onClickEvent();
    if (const Ref<UISFXManager> sounds = UISFXManager::Instance())
        sounds->PlaySFX(sfxType, 1);
}

void MobileButtonSwitch::Describe(Contract<MobileButtonSwitch>& contract)
{
    contract.Base<MobileButton>()
        .Member("switchedOn", &MobileButtonSwitch::switchedOn)
        .Action("SetSwitchIsOn", &MobileButtonSwitch::SetSwitchIsOn);
}

// Independent of the button's status, and raises no callback. `switchedOn` must be set, unlike the
// three layers of the base.
void MobileButtonSwitch::SetSwitchIsOn(bool isOn)
{
    _switchIsOn = isOn;
    switchedOn->alpha = isOn ? 1 : 0;
}

void MobileButtonWithText::Describe(Contract<MobileButtonWithText>& contract)
{
    contract.Base<MobileButton>()
        .Member("texts", &MobileButtonWithText::texts)
        .Action("LocalizeButtonText", &MobileButtonWithText::LocalizeButtonText);
}

void MobileButtonWithText::LocalizeButtonText(const std::string& str)
{
    for (const Ref<Label>& label : texts)
        label->SetText(str);
    // Measured after the text is set. The first label can stand for the rest because they share
    // one string.
    Rect::Of(*this).size.x = At(texts, 0, "texts")->PreferredWidth();
}

}  // namespace Corvane::Tumbra2
