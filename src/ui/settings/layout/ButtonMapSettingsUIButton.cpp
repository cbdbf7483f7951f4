#include "ui/settings/layout/ButtonMapSettingsUIButton.h"

#include "ui/settings/layout/ButtonMapSettingsUI.h"

namespace Corvane::Tumbra2 {

namespace {

const Rect& Surface()
{
    return *ButtonMapSettingsUI::Instance()->rectTrans;
}

/// A button whose centre left the screen could never be taken hold of again.
float SnapToGrid(float fraction)
{
    constexpr float Step = ButtonMapSettingsUIButton::GridStep;
    return static_cast<float>(RoundToInt(Clamp01(fraction) / Step)) * Step;
}

}  // namespace

void ButtonMapSettingsUIButton::SetSelected()
{
    Highlight(selectedColor);
    ButtonMapSettingsUI::Instance()->UnSelectOthers(this);
}

void ButtonMapSettingsUIButton::Highlight(Color color) const
{
    if (selectionImage)
        selectionImage->color = color;
}

ButtonMapButtonData ButtonMapSettingsUIButton::GetButtonMapButtonData() const
{
    ButtonMapButtonData layout;
    layout.position = GetElementCenterPercent();
    layout.scale = GetTransform().LocalScale().x;
    layout.rotation = -RoundToInt(ToEuler(GetTransform().LocalRotation()).z);
    return layout;
}

void ButtonMapSettingsUIButton::SetButtonMapButtonData(const ButtonMapButtonData& layout) const
{
    SetElementCenterByPercent(layout.position);
    SetScale(layout.scale);
    SetClockwiseTurn(layout.rotation);
}

Vector2 ButtonMapSettingsUIButton::GetElementCenterPercent() const
{
    return Rect::Of(*this).Position() / Surface().Size() + 0.5f;
}

void ButtonMapSettingsUIButton::SetElementCenterByPercent(Vector2 percent) const
{
    Rect::Of(*this).SetPosition((percent - 0.5f) * Surface().Size());
}

void ButtonMapSettingsUIButton::SetClockwiseTurn(int degrees) const
{
    GetTransform().SetLocalRotation(AngleAxis(-static_cast<float>(degrees), Axis::Forward));
}

void ButtonMapSettingsUIButton::OnBeginDrag(const Pointer& pointer)
{
    SetSelected();
    _pointerOffset = Rect::Of(*this).Position() - Surface().ScreenToLocal(pointer.pressPosition);
}

void ButtonMapSettingsUIButton::OnDrag(const Pointer& pointer)
{
    Rect::Of(*this).SetPosition(Surface().ScreenToLocal(pointer.position) + _pointerOffset);
}

void ButtonMapSettingsUIButton::OnEndDrag(const Pointer&)
{
    const Vector2 center = GetElementCenterPercent();
    SetElementCenterByPercent({SnapToGrid(center.x), SnapToGrid(center.y)});
}

void ButtonMapSettingsUIButton::Describe(Contract<ButtonMapSettingsUIButton>& contract)
{
    contract.Member("selectionImage", &ButtonMapSettingsUIButton::selectionImage)
        .Member("normalColor", &ButtonMapSettingsUIButton::normalColor)
        .Member("selectedColor", &ButtonMapSettingsUIButton::selectedColor);
}

}  // namespace Corvane::Tumbra2
