/*
 * Runs the rows of the settings. `Init` takes the callback, wires the controls once and shows the
 * stored number. A change by the player goes from the control to `OnValueChanged`, which updates
 * the row and sends the number out through `CallBack`. The preset row carries no number and opens
 * the layout editor instead.
 */
#include "ui/settings/SettingsUIItem.h"

#include "ui/settings/layout/ButtonMapSettingsUI.h"

namespace Corvane::Tumbra2::Settings {

void SettingsUIItem::Init(int data, std::function<void(int)> onValueChanged)
{
    // Replaced at every call, while the wiring is done once. The handlers reach the callback
    // through `this`, so they use the newest.
    _onValueChanged = std::move(onValueChanged);
    // `exchange` returns the old flag and sets it: false at first, so the row listens, and true
    // afterwards.
    if (!std::exchange(_isListening, true))
        ListenToControls();
    InitByData(data);
}

void SettingsUIItem::CallBack(int data) const
{
    // The callback may be left out of `Init`, and calling an empty `std::function` throws.
    if (_onValueChanged)
        _onValueChanged(data);
}

void SettingsUIItemSwitch::ListenToControls()
{
    for (int value = 0; const auto& button : switchButtons)
        button->onClickEvent.Add(this, [this, value = value++] { OnValueChanged(value); });
}

void SettingsUIItemSwitch::OnValueChanged(int value) const
{
    Log::Info("{} Changed: {}", Object().name, value);
    SelectButton(value);
    CallBack(value);
}

void SettingsUIItemSwitch::SelectButton(int index) const
{
    // With three buttons 5 becomes 2 and -1 becomes 0. With none the upper bound is -1, which this
    // order of min and max turns into 0.
    const int selected = std::max(0, std::min(index, static_cast<int>(switchButtons.size()) - 1));
    for (int value = 0; const auto& button : switchButtons)
        button->SetSwitchIsOn(value++ == selected);
}

void SettingsUIItemSwitch::Describe(Contract<SettingsUIItemSwitch>& contract)
{
    contract.Member("switchButtons", &SettingsUIItemSwitch::switchButtons);
}

void SettingsUIItemSlider::InitByData(int data)
{
    // Showing a stored number must not count as a change by the player.
    slider->SetValueWithoutNotify(static_cast<float>(data));
    text->text = std::to_string(data);
}

void SettingsUIItemSlider::OnValueChanged(float value) const
{
    const int rounded = RoundToInt(value);
    text->text = std::to_string(rounded);
    CallBack(rounded);
}

void SettingsUIItemSlider::Describe(Contract<SettingsUIItemSlider>& contract)
{
    contract.Member("slider", &SettingsUIItemSlider::slider).Member("text", &SettingsUIItemSlider::text);
}

void SettingsUIItemPresetEdit::ListenToControls()
{
    editButton->onClickEvent.Add(this, &SettingsUIItemPresetEdit::OnPresetEditButtonClick);
}

void SettingsUIItemPresetEdit::OnPresetEditButtonClick() const
{
    ButtonMapSettingsUI::Instance()->OpenPanel(presetIndex);
}

void SettingsUIItemPresetEdit::Describe(Contract<SettingsUIItemPresetEdit>& contract)
{
    contract.Member("editButton", &SettingsUIItemPresetEdit::editButton)
        .Member("presetIndex", &SettingsUIItemPresetEdit::presetIndex);
}

}  // namespace Corvane::Tumbra2::Settings
