#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/Pointer.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

class IconToggle;

/// Keeps exactly one of its toggles on.
class IconToggleGroup final : public Behaviour {
public:
    std::vector<Ref<IconToggle>> iconToggles;

    static void Describe(Contract<IconToggleGroup>& contract);

    void SetToggleOn(const IconToggle& toggle);

private:
    void OnCreate() override;
};

/// An icon that is on or off.
class IconToggle final : public Behaviour, public PressListener, public HoverListener {
public:
    std::shared_ptr<Sprite> icon;
    bool extraToggleOnIcon = false;
    std::shared_ptr<Sprite> toggleOnIcon;
    bool isOn = false;
    Ref<AlphaGroup> toggleOff;
    Ref<AlphaGroup> toggleOn;
    Ref<AlphaGroup> toggleHighlight;
    std::vector<Ref<Picture>> iconContainers;
    Ref<IconToggleGroup> toggleGroup;   ///< Optional.
    CallbackList<bool> onValueChanged;  ///< With the state from before the change.

    static void Describe(Contract<IconToggle>& contract);

    /// As the player does it. In a group, a toggle goes off only when another goes on.
    void Toggle(bool on);
    void UpdateToggleStatus(bool on);

    void OnPointerClick(const Pointer&) override { Toggle(!isOn); }
    void OnPointerEnter(const Pointer&) override { toggleHighlight->alpha = 1; }
    void OnPointerExit(const Pointer&) override { toggleHighlight->alpha = 0; }

private:
    void OnCreate() override { UpdateToggleStatus(isOn); }
};

}  // namespace Corvane::Tumbra2
