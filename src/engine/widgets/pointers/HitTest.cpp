/*
 * Finds what a screen point reaches by walking the shown widgets, which are listed from back to
 * front. The same test of area, clip and scale serves both the search from a point and the
 * question whether a given object is covered.
 */
#include "engine/widgets/pointers/HitTest.h"

#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/layout/ShownWidgets.h"
#include "engine/widgets/pointers/Pointer.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

bool Blocks(const SceneObject& object)
{
    const auto* graphic = FindEnabled<Graphic>(object);
    return graphic && graphic->blocksPointers;
}

bool Listens(const SceneObject& object)
{
    return FindEnabled<PressListener>(object) || FindEnabled<DragListener>(object) ||
           FindEnabled<HoverListener>(object) || FindEnabled<WheelListener>(object);
}

bool LiesUnder(const ShownWidget& widget, Vector2 point)
{
    const Vector3 scale = widget.Object().transform.WorldScale();
    // The scale is tested before the point is mapped, as a widget squashed to nothing has no
    // inverse.
    return widget.takesPointers && scale.x * scale.y != 0 && widget.clip.Contains(point) &&
           widget.rect->LocalArea().Contains(widget.rect->ScreenToLocal(point));
}

}  // namespace

SceneObject* HitTest(Vector2 point)
{
    const std::vector<ShownWidget> shown = ShownWidgets();
    // The first match ends the search even if it may not answer, so a faded button does not let a
    // press through to what lies behind it.
    for (auto widget = shown.rbegin(); widget != shown.rend(); ++widget)
        if ((Blocks(widget->Object()) || Listens(widget->Object())) && LiesUnder(*widget, point))
            return widget->interactable ? &widget->Object() : nullptr;
    return nullptr;
}

bool AnswersPresses(const SceneObject& object)
{
    // A disabled listener that is not interactive counts here as well, while the last line asks
    // for an enabled one.
    for (const auto& behaviour : object.Behaviours())
        if (const auto* listener = dynamic_cast<PressListener*>(behaviour.get());
            listener && !listener->IsInteractive())
            return false;
    return FindEnabled<PressListener>(object) != nullptr;
}

bool IsWithinReach(const SceneObject& object)
{
    const std::vector<ShownWidget> shown = ShownWidgets();
    const auto self = std::ranges::find_if(shown, [&](const ShownWidget& each) { return &each.Object() == &object; });
    if (self == shown.end() || !self->takesPointers || !self->interactable)
        return false;
    const Vector2 middle = self->rect->ScreenArea().Center();
    // Just the widgets later in the list can cover this one, and those that listen without
    // blocking do not count.
    return std::none_of(self + 1, shown.end(),
                        [&](const ShownWidget& above) { return Blocks(above.Object()) && LiesUnder(above, middle); });
}

}  // namespace Corvane::Engine
