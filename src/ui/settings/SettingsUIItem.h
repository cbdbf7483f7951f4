#pragma once

#include "engine/widgets/controls/Slider.h"
#include "ui/framework/controls/MobileButton.h"

namespace Corvane::Tumbra2::Settings {

/// A row of the settings, which shows a number and lets the player change it.
class SettingsUIItem : public Behaviour {
public:
    /// At every entry of the screen, whether or not the row's page is showing.
    void Init(int data, std::function<void(int)> onValueChanged = {});

protected:
    /// Once, at the first `Init`.
    virtual void ListenToControls() = 0;
    virtual void InitByData(int data) = 0;
    void CallBack(int data) const;

private:
    std::function<void(int)> _onValueChanged;
    bool _isListening = false;
};

/// One of a few values: each button stands for its index.
class SettingsUIItemSwitch final : public SettingsUIItem {
public:
    std::vector<Ref<MobileButtonSwitch>> switchButtons;

    static void Describe(Contract<SettingsUIItemSwitch>& contract);

    void OnValueChanged(int value) const;
    /// An index beyond the buttons selects the nearest.
    void SelectButton(int index) const;

private:
    void ListenToControls() override;
    void InitByData(int data) override { SelectButton(data); }
};

class SettingsUIItemSlider final : public SettingsUIItem {
public:
    Ref<Slider> slider;
    Ref<Label> text;

    static void Describe(Contract<SettingsUIItemSlider>& contract);

    void OnValueChanged(float value) const;

private:
    void ListenToControls() override { slider->onValueChanged.Add(this, &SettingsUIItemSlider::OnValueChanged); }
    void InitByData(int data) override;
};

/// Opens the editor on one of the layouts of the touch buttons.
class SettingsUIItemPresetEdit final : public SettingsUIItem {
public:
    Ref<MobileButton> editButton;
    int presetIndex = 0;

    static void Describe(Contract<SettingsUIItemPresetEdit>& contract);

    void OnPresetEditButtonClick() const;

private:
    void ListenToControls() override;
    void InitByData(int) override {}
};

}  // namespace Corvane::Tumbra2::Settings
