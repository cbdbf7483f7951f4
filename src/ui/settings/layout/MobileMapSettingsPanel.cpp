/*
 * Joins the editor's sliders and buttons to the one layout button that is selected. OnSelectButton
 * stores the selection and fills the controls from it; after that the sliders and arrows write to
 * the button, and LateUpdate reads its place back in every frame. The handlers of the sliders and
 * arrows use the selection without testing it, and OnSelectButton hides those controls while there
 * is none.
 */
#include "ui/settings/layout/MobileMapSettingsPanel.h"

#include "engine/core/NumberText.h"
#include "ui/settings/layout/ButtonMapSettingsUI.h"

namespace Corvane::Tumbra2 {

void MobileMapSettingsPanel::OnCreate()
{
    moveUpButton->onClickEvent.Add(this, [this] { MoveSelectedButton(MoveDir::Up); });
    moveDownButton->onClickEvent.Add(this, [this] { MoveSelectedButton(MoveDir::Down); });
    moveLeftButton->onClickEvent.Add(this, [this] { MoveSelectedButton(MoveDir::Left); });
    moveRightButton->onClickEvent.Add(this, [this] { MoveSelectedButton(MoveDir::Right); });
    // Cancel and save make the same call and differ only in its flag, false here and true for
    // save.
    cancelButton->onClickEvent.Add(this, [] { ButtonMapSettingsUI::Instance()->ClosePanel(false); });
    resetButton->onClickEvent.Add(this, [] { ButtonMapSettingsUI::Instance()->ResetAllButtons(); });
    saveButton->onClickEvent.Add(this, [] { ButtonMapSettingsUI::Instance()->ClosePanel(true); });
    scaleSlider->onValueChanged.Add(this, &MobileMapSettingsPanel::OnScaleSliderValueChanged);
    rotationSlider->onValueChanged.Add(this, &MobileMapSettingsPanel::OnRotationSliderValueChanged);
}

void MobileMapSettingsPanel::OnSelectButton(ButtonMapSettingsUIButton* button)
{
    // Stored before anything else, as SetInitialData reads the selection from here.
    _selectedButton = button;
    const bool isSelected = button != nullptr;
    for (const SceneObject* member : {&coordText->Object(), &rotationSlider->Object(), &scaleSlider->Object()})
        Require(member->Parent()).SetActive(isSelected);
    for (const auto& nudge : {moveUpButton, moveDownButton, moveLeftButton, moveRightButton})
        nudge->Object().SetActive(isSelected);
    placeholder->SetActive(!isSelected);
    if (isSelected)
        SetInitialData();
}

void MobileMapSettingsPanel::SetInitialData() const
{
    const ButtonMapButtonData layout = _selectedButton->GetButtonMapButtonData();
    const int percent = RoundToInt(layout.scale * 100);
    // Stored turns may be negative, while the slider shows them as positive: -90 becomes 270. One
    // full turn is added at most, which is enough for anything above -360.
    const int degrees = layout.rotation < 0 ? layout.rotation + 360 : layout.rotation;
    ShowCoordinates();
    // Set without notice, because the handlers would write the rounded value back and move the
    // button, and merely selecting it could then change its layout. The texts are therefore set
    // here by hand as well.
    scaleSlider->SetValueWithoutNotify(static_cast<float>(percent));
    scaleSliderText->text = fmt::format("{}%", percent);
    rotationSlider->SetValueWithoutNotify(static_cast<float>(degrees));
    rotationSliderText->text = fmt::format("{}°", degrees);
}

void MobileMapSettingsPanel::LateUpdate()
{
    // A drag moves the button without telling this panel, so the place is read anew in each frame.
    if (_selectedButton)
        ShowCoordinates();
}

void MobileMapSettingsPanel::ShowCoordinates() const
{
    // One grid step, 0.001 of the surface, is 0.1 here, so a press of an arrow shows in the one
    // decimal.
    const Vector2 percent = _selectedButton->GetElementCenterPercent() * 100.0f;
    coordText->text = fmt::format("X:  {}   Y:  {}", NumberText::Fixed(percent.x, 1), NumberText::Fixed(percent.y, 1));
}

void MobileMapSettingsPanel::MoveSelectedButton(MoveDir dir) const
{
    // In the order of MoveDir, whose value is the index. Up is +y, as fractions count from the
    // bottom.
    constexpr std::array<Vector2, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    const Vector2 step = At(Directions, dir, "dir") * ButtonMapSettingsUIButton::GridStep;
    // Steps from where the button stands now. Against an edge or the tools, MoveCenterTowards puts
    // it back on the limit, and the press changes nothing.
    _selectedButton->MoveCenterTowards(_selectedButton->GetElementCenterPercent() + step);
}

void MobileMapSettingsPanel::OnScaleSliderValueChanged(float value) const
{
    const int percent = RoundToInt(value);
    scaleSliderText->text = fmt::format("{}%", percent);
    // The button takes the rounded value, so it agrees with the text: 87.6 shows as 88% and sets a
    // scale of 0.88.
    _selectedButton->SetScale(static_cast<float>(percent) / 100);
    // Must follow SetScale, since the limits come from the present size: a button that grows at an
    // edge is pushed inwards. Shrinking it again does not bring it back, as only its present
    // centre is known.
    _selectedButton->MoveCenterTowards(_selectedButton->GetElementCenterPercent());
}

void MobileMapSettingsPanel::OnRotationSliderValueChanged(float value) const
{
    const int degrees = RoundToInt(value);
    rotationSliderText->text = fmt::format("{}°", degrees);
    _selectedButton->SetClockwiseTurn(degrees);
    // After the turn, as a long button needs other clearances when it lies across than when it
    // stands upright.
    _selectedButton->MoveCenterTowards(_selectedButton->GetElementCenterPercent());
}

void MobileMapSettingsPanel::Describe(Contract<MobileMapSettingsPanel>& contract)
{
    using Panel = MobileMapSettingsPanel;
    contract.Member("coordText", &Panel::coordText)
        .Member("rotationSlider", &Panel::rotationSlider)
        .Member("rotationSliderText", &Panel::rotationSliderText)
        .Member("scaleSlider", &Panel::scaleSlider)
        .Member("scaleSliderText", &Panel::scaleSliderText)
        .Member("moveUpButton", &Panel::moveUpButton)
        .Member("moveDownButton", &Panel::moveDownButton)
        .Member("moveLeftButton", &Panel::moveLeftButton)
        .Member("moveRightButton", &Panel::moveRightButton)
        .Member("cancelButton", &Panel::cancelButton)
        .Member("resetButton", &Panel::resetButton)
        .Member("saveButton", &Panel::saveButton)
        .Member("placeholder", &Panel::placeholder);
}

}  // namespace Corvane::Tumbra2
