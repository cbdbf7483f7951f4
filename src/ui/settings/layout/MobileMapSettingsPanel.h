#pragma once

#include "engine/widgets/controls/Slider.h"
#include "ui/framework/controls/MobileButton.h"
#include "ui/settings/layout/ButtonMapSettingsUIButton.h"

namespace Corvane::Tumbra2 {

/// The layout editor's controls. It listens to presses only to keep them from the surface, which would deselect.
class MobileMapSettingsPanel final : public Behaviour, public PressListener {
public:
    enum class MoveDir { Up, Down, Left, Right };

    // These three are shown and hidden with their parents.
    Ref<Label> coordText;
    Ref<Slider> rotationSlider;  ///< Degrees clockwise.
    Ref<Slider> scaleSlider;     ///< Percent.

    Ref<Label> rotationSliderText, scaleSliderText;
    Ref<MobileButton> moveUpButton, moveDownButton, moveLeftButton, moveRightButton;
    Ref<MobileButton> cancelButton, resetButton, saveButton;
    Ref<SceneObject> placeholder;  ///< Shown while nothing is selected.

    static void Describe(Contract<MobileMapSettingsPanel>& contract);

    /// Null for none.
    void OnSelectButton(ButtonMapSettingsUIButton* button);
    void SetInitialData() const;
    void MoveSelectedButton(MoveDir dir) const;
    void OnScaleSliderValueChanged(float value) const;
    void OnRotationSliderValueChanged(float value) const;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void ShowCoordinates() const;

    Ref<ButtonMapSettingsUIButton> _selectedButton;
};

}  // namespace Corvane::Tumbra2
