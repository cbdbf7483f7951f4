#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/motion/Animator.h"

namespace Corvane::Engine {

class Toggle;

/// Of the toggles that name it, at most one is on, and a click cannot switch that one off.
class ToggleGroup final : public Behaviour {
    friend class Toggle;

    Ref<Toggle> _current;
};

/// On or off.
class Toggle final : public Control {
public:
    Ref<ToggleGroup> group;
    Ref<Animator> animator;  ///< Optional. It plays "On" and "Off".
    CallbackList<bool> onValueChanged;

    static void Describe(Contract<Toggle>& contract);

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void OnPointerClick(const Pointer&) override;

private:
    void OnEnable() override { ClaimGroup(); }
    void OnDisable() override { _shown.reset(); }
    void LateUpdate() override;
    void ClaimGroup();

    bool _isOn = false;
    std::optional<bool> _shown;
};

}  // namespace Corvane::Engine
