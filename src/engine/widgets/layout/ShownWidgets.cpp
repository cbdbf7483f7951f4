#include "engine/widgets/layout/ShownWidgets.h"

#include "engine/widgets/layout/Canvas.h"

namespace Corvane::Engine {
namespace {

constexpr float FaintestAlpha = 0.002f;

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

}  // namespace

std::vector<ShownWidget> ShownWidgets()
{
    std::vector<ShownWidget> shown;
    for (const Canvas* canvas : Canvas::Roots())
        Collect(canvas->Object(), {.clip = Canvas::Screen()}, shown);
    return shown;
}

}  // namespace Corvane::Engine
