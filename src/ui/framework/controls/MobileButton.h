#pragma once

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/Pointer.h"
#include "engine/widgets/text/Label.h"
#include "ui/framework/controls/UISFXManager.h"

namespace Corvane::Tumbra2 {

/// A button that shows one of three layers, and sounds when it is clicked.
class MobileButton : public Behaviour, public PressListener {
public:
    enum class ButtonStatus { Normal, Highlighted, Disabled };

    bool interactive = true;  ///< At the start. After that, see `SetInteractive`.
    Ref<AlphaGroup> normal;   ///< Each layer is optional.
    Ref<AlphaGroup> highlighted;
    Ref<AlphaGroup> disabled;
    UISFXManager::UISFXType sfxType = UISFXManager::UISFXType::Pressed;
    CallbackList<> onClickEvent;

    static void Describe(Contract<MobileButton>& contract);

    bool Interactive() const { return _interactive; }
    void SetInteractive(bool isInteractive);
    void SetButtonStatus(ButtonStatus status);

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;
    bool IsInteractive() const override { return _interactive; }

private:
    void Start() override { SetInteractive(interactive); }

    bool _interactive = false;
};

/// A tab, or one choice of several: a button with a further layer for being switched on.
class MobileButtonSwitch final : public MobileButton {
public:
    Ref<AlphaGroup> switchedOn;

    static void Describe(Contract<MobileButtonSwitch>& contract);

    bool SwitchIsOn() const { return _switchIsOn; }
    void SetSwitchIsOn(bool isOn);

private:
    bool _switchIsOn = false;
};

/// A button that is as wide as its text.
class MobileButtonWithText final : public MobileButton {
public:
    std::vector<Ref<Label>> texts;  ///< All show the same.

    static void Describe(Contract<MobileButtonWithText>& contract);

    void LocalizeButtonText(const std::string& str);
};

}  // namespace Corvane::Tumbra2
