/*
 * Places, turns, scales and lights up one button on the layout editor's surface, and translates
 * between its transform and the stored layout. Places pass through its methods as fractions of the
 * surface but are held as offsets from the surface's centre, so 0.5 is added or taken away at each
 * crossing. Drags go through MoveCenterTowards, which works out where the button may stand and
 * leaves the writing to SetElementCenterByPercent, which checks nothing. The surface and the tools
 * are both reached through the editor's singleton, which must exist while any of this runs.
 */
#include "ui/settings/layout/ButtonMapSettingsUIButton.h"

#include "ui/settings/layout/ButtonMapSettingsUI.h"
#include "ui/settings/layout/MobileMapSettingsPanel.h"

#include <cmath>
#include <limits>

namespace Corvane::Tumbra2 {

namespace {

const Rect& Surface()
{
    return *ButtonMapSettingsUI::Instance()->rectTrans;
}

constexpr float Step = ButtonMapSettingsUIButton::GridStep;
constexpr float GridSlack = 0.001f;  // Of a step; a limit that float error put beside a grid line stays on it.

// The nearest grid line on either side: 0.1236 is 123.6 steps, becomes 124 and gives 0.124.
float SnapToGrid(float fraction)
{
    return static_cast<float>(RoundToInt(fraction / Step)) * Step;
}

float GridAtOrAbove(float fraction)
{
    // Rounds up, except within a thousandth of a step: 0.0503 is 50.3 steps and gives 0.051, while
    // 50.0004 steps stay at 50 and give 0.05.
    return std::ceil(fraction / Step - GridSlack) * Step;
}

float GridAtOrBelow(float fraction)
{
    return std::floor(fraction / Step + GridSlack) * Step;
}

/// A button larger than the surface stands in its middle.
Vector2 Confine(Vector2 point, const Area& area)
{
    // Crossed limits are tested before the clamp, which needs low <= high. Each axis is judged
    // alone, so a button too wide but not too tall is centred sideways only.
    const auto along = [](float value, float low, float high) { return low > high ? 0.5f : Clamp(value, low, high); };
    return {along(point.x, area.min.x, area.max.x), along(point.y, area.min.y, area.max.y)};
}

/// Touching the edge is not overlapping.
bool IsWithin(Vector2 point, const Area& area)
{
    return point.x > area.min.x && point.x < area.max.x && point.y > area.min.y && point.y < area.max.y;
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
    // The sign is turned as in SetClockwiseTurn, so a layout read here and set again gives the
    // same turn: 30 is stored in the transform as -30 and read back as 30.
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
    // On a surface 2000 wide, an offset of 500 from the centre is 0.25, and so 0.75 from the left
    // edge.
    return Rect::Of(*this).Position() / Surface().Size() + 0.5f;
}

void ButtonMapSettingsUIButton::SetElementCenterByPercent(Vector2 percent) const
{
    Rect::Of(*this).SetPosition((percent - 0.5f) * Surface().Size());
}

void ButtonMapSettingsUIButton::MoveCenterTowards(Vector2 percent) const
{
    // Everything as fractions of the surface. The limits lie on the grid, on the side where the button stays clear.
    const Area surface = Surface().ScreenArea();
    // Measured from the button as it stands, so a new scale or turn must be set before this method
    // is called. A button 200 wide on a surface 2000 wide has a half of 0.05, and its centre may
    // run from 0.05 to 0.95.
    const Vector2 half = Rect::Of(*this).ScreenArea().Size() * 0.5f / surface.Size();
    const Area onSurface{{GridAtOrAbove(half.x), GridAtOrAbove(half.y)},
                         {GridAtOrBelow(1 - half.x), GridAtOrBelow(1 - half.y)}};
    const Area tools = Rect::Of(*ButtonMapSettingsUI::Instance()->settingsPanel).ScreenArea();
    // The tools are widened by half the button, so that testing the centre alone tells whether the
    // two overlap. Tools from 0.4 to 0.6 and a half of 0.05 keep the centre out of 0.35 to 0.65.
    const Vector2 toolsMin = surface.FractionOf(tools.min) - half, toolsMax = surface.FractionOf(tools.max) + half;
    const Area onTools{{GridAtOrBelow(toolsMin.x), GridAtOrBelow(toolsMin.y)},
                       {GridAtOrAbove(toolsMax.x), GridAtOrAbove(toolsMax.y)}};

    Vector2 center = Confine(percent, onSurface);
    if (IsWithin(center, onTools)) {
        // Out past the nearest side of the tools from which it still lies wholly on the surface.
        const std::array<Vector2, 4> ways{{{onTools.min.x, center.y},
                                           {onTools.max.x, center.y},
                                           {center.x, onTools.min.y},
                                           {center.x, onTools.max.y}}};
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vector2& way : ways) {
            // Near an edge, the way out may lie off the surface, and pulling it back can put it
            // over the tools again. That is why each way is tested once more below.
            const Vector2 out = Confine(way, onSurface);
            // Measured in the surface's units, as equal fractions of its width and height are
            // different lengths, and from the place asked for, not the confined one.
            const float distance = glm::distance(out * surface.Size(), percent * surface.Size());
            // If no way is clear, the centre stays as first confined: on the surface, over the
            // tools. Of equal ways the earlier in the list wins.
            if (!IsWithin(out, onTools) && distance < nearest)
                std::tie(center, nearest) = std::pair(out, distance);
        }
    }
    SetElementCenterByPercent(center);
}

void ButtonMapSettingsUIButton::SetClockwiseTurn(int degrees) const
{
    GetTransform().SetLocalRotation(AngleAxis(-static_cast<float>(degrees), Axis::Forward));
}

void ButtonMapSettingsUIButton::OnBeginDrag(const Pointer& pointer)
{
    SetSelected();
    // Taken from where the finger went down, not from where it is by now, so the button keeps the
    // point that was pressed under the finger.
    _pointerOffset = Rect::Of(*this).Position() - Surface().ScreenToLocal(pointer.pressPosition);
}

void ButtonMapSettingsUIButton::OnDrag(const Pointer& pointer)
{
    // Worked out afresh from the finger and not from the button's last place, so a button held
    // back by an edge or the tools rejoins the finger when it returns.
    const Vector2 place = Surface().ScreenToLocal(pointer.position) + _pointerOffset;
    MoveCenterTowards(place / Surface().Size() + 0.5f);
}

void ButtonMapSettingsUIButton::OnEndDrag(const Pointer&)
{
    const Vector2 center = GetElementCenterPercent();
    // Snapping may round the centre past a limit, so it is confined again. The limits are grid
    // lines themselves, and the result stays on the grid.
    MoveCenterTowards({SnapToGrid(center.x), SnapToGrid(center.y)});
}

void ButtonMapSettingsUIButton::Describe(Contract<ButtonMapSettingsUIButton>& contract)
{
    contract.Member("selectionImage", &ButtonMapSettingsUIButton::selectionImage)
        .Member("normalColor", &ButtonMapSettingsUIButton::normalColor)
        .Member("selectedColor", &ButtonMapSettingsUIButton::selectedColor);
}

}  // namespace Corvane::Tumbra2
