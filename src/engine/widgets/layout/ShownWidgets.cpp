#include "engine/widgets/layout/ShownWidgets.h"

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float FaintestAlpha = 0.002f;
constexpr float HalfPixel = 0.5f;

/// `widget` comes with what the parent hands down.
void Collect(SceneObject& object, ShownWidget widget, std::vector<ShownWidget>& shown)
{
    const auto* canvas = object.Find<Canvas>();
    if (!object.IsActive() || (canvas && !canvas->IsEnabled()))
        return;
    if (const auto* group = object.Find<AlphaGroup>()) {
        widget.alpha *= Clamp01(group->alpha);
        widget.takesPointers &= group->takesPointers;
        widget.interactable &= group->interactable;
    }
    if (widget.alpha < FaintestAlpha)
        return;

    widget.rect = &Rect::Of(object);
    shown.push_back(widget);
    if (object.Find<Clip>())
        widget.clip = widget.clip.Overlap(widget.rect->ScreenArea());
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), widget, shown);
}

/// A plain box of a solid colour over the whole screen, through which nothing behind it shows or is reached. One that
/// lets pointers through is only a veil: what lies behind it still answers them.
bool CoversTheScreen(const ShownWidget& widget)
{
    const auto* picture = widget.Object().Find<Picture>();
    if (!picture || !picture->IsEnabled() || !picture->blocksPointers || !widget.takesPointers ||
        picture->ActiveSprite() || picture->material || picture->additive || picture->radius > 0 ||
        picture->type != PictureType::Simple || picture->fillAmount < 1)
        return false;
    const bool isSolid =
        picture->color.a * widget.alpha >= 1 &&
        (!picture->gradient || std::ranges::all_of(*picture->gradient, [](Color each) { return each.a >= 1; }));
    const Area screen = Canvas::Screen();
    const Vector3 scale = widget.Object().transform.WorldScale();
    const auto holdsScreen = [&](const Area& area) {
        return glm::all(glm::lessThanEqual(area.min, screen.min + HalfPixel)) &&
               glm::all(glm::greaterThanEqual(area.max, screen.max - HalfPixel));
    };
    return isSolid && scale.x * scale.y != 0 && holdsScreen(widget.clip) && holdsScreen(widget.rect->ScreenArea());
}

}  // namespace

std::vector<ShownWidget> ShownWidgets()
{
    std::vector<ShownWidget> shown;
    for (const Canvas* canvas : Canvas::Roots())
        Collect(canvas->Object(), {.clip = Canvas::Screen()}, shown);
    // What lies behind a cover is not shown, and so neither seen nor touched.
    const auto cover = std::ranges::find_if(shown.rbegin(), shown.rend(), CoversTheScreen);
    if (cover != shown.rend())
        shown.erase(shown.begin(), std::prev(cover.base()));
    return shown;
}

}  // namespace Corvane::Engine
