/*
 * Keeps a touch for each finger and turns its events into calls on listeners. An event updates the
 * position, finds what is hit and settles hovering before it presses, drags or lifts. A press
 * remembers its nearest press and drag listeners, and later moves decide which of the two gets the
 * gesture.
 */
#include "engine/widgets/pointers/PointerRouter.h"

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/HitTest.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

template <class Listener>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && !FindEnabled<Listener>(*object))
        object = object->Parent();
    return object;
}

}  // namespace

void PointerRouter::Route(const FingerEvent& event)
{
    using enum FingerEvent::Phase;
    Touch& touch = _touches[event.finger];
    touch.pointer = {event.finger, event.position, event.position - touch.pointer.position,
                     touch.pointer.pressPosition};

    // Cancelling hits nothing, so a press ends without a click. The hit is kept as a Ref because
    // Hover calls listeners before it is read again.
    const Ref<SceneObject> hit = event.phase == Cancel ? nullptr : HitTest(event.position);
    Hover(touch, hit.Get());
    if (event.phase == Down) {
        Lift(touch, nullptr);  // In case the end of its last touch was lost.
        Press(touch, hit.Get());
    } else if (event.phase == Move) {
        Drag(touch);
    } else {
        Lift(touch, hit.Get());
        // The mouse goes on hovering with no button down, and scrolling needs its last position,
        // so its touch stays.
        if (event.finger != MouseFinger) {
            Hover(touch, nullptr);
            _touches.erase(event.finger);
        }
    }
}

void PointerRouter::Route(const ScrollEvent& event)
{
    if (const auto mouse = _touches.find(MouseFinger); mouse != _touches.end())
        Notify(NearestWith<WheelListener>(HitTest(mouse->second.pointer.position)), &WheelListener::OnWheel,
               event.notches);
}

void PointerRouter::Hover(Touch& touch, SceneObject* hit)
{
    std::vector<Ref<SceneObject>> under;
    for (; hit; hit = hit->Parent())
        if (FindEnabled<HoverListener>(*hit))
            under.emplace_back(hit);

    // The new list is stored before listeners are called. When all three listen, moving from one
    // button to another in a panel makes the first exit and the second enter, while the panel just
    // hears a move.
    const std::vector<Ref<SceneObject>> before = std::exchange(touch.hovered, under);
    for (const Ref<SceneObject>& object : before)
        if (std::ranges::count(under, object) == 0)
            Notify(object, &HoverListener::OnPointerExit, touch.pointer);
    for (const Ref<SceneObject>& object : under) {
        if (std::ranges::count(before, object) == 0)
            Notify(object, &HoverListener::OnPointerEnter, touch.pointer);
        Notify(object, &HoverListener::OnPointerMove, touch.pointer);
    }
}

void PointerRouter::Press(Touch& touch, SceneObject* hit)
{
    touch.pointer.pressPosition = touch.pointer.position;
    touch.pointer.delta = {};
    // The two may differ: for a button in a scrolling list, the button is pressed and the list
    // waits to be dragged.
    touch.pressed = NearestWith<PressListener>(hit);
    touch.dragged = NearestWith<DragListener>(hit);
    Notify(touch.pressed, &PressListener::OnPointerDown, touch.pointer);
}

void PointerRouter::Drag(Touch& touch)
{
    // Looked up again on each move, as the object may have been hidden or its listener disabled
    // since the press.
    const auto* listener =
        touch.dragged && touch.dragged->IsActive() ? FindEnabled<DragListener>(*touch.dragged) : nullptr;
    if (!listener)
        return;
    if (!touch.isDragging) {
        const Pointer& now = touch.pointer;
        // The threshold is in canvas units and the distance in pixels: 12 units at a scale of 2
        // are 24 pixels.
        if (glm::distance(now.position, now.pressPosition) < listener->DragThreshold() * Canvas::Scale())
            return;
        touch.isDragging = true;
        // Another object loses its press here with an up and no click. If the same object does
        // both, its up waits for the lift.
        if (touch.pressed != touch.dragged)
            Notify(std::exchange(touch.pressed, nullptr), &PressListener::OnPointerUp, now);
        // The drag begins where the press was, so that what is dragged stays under the finger.
        Notify(touch.dragged, &DragListener::OnBeginDrag, Pointer{now.id, now.pressPosition, {}, now.pressPosition});
        // The first drag covers the whole way from the press: pressed at x = 100 and now at 130,
        // it starts at 100 with a delta of 30.
        touch.pointer.delta = now.position - now.pressPosition;
    }
    Notify(touch.dragged, &DragListener::OnDrag, touch.pointer);
}

void PointerRouter::Lift(Touch& touch, SceneObject* hit)
{
    const Ref<SceneObject> pressed = std::exchange(touch.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(touch.dragged, nullptr);
    // Worked out before the up is told, since that may disable the listener or hide the object.
    const bool isOverPressed = NearestWith<PressListener>(hit) == pressed.Get();
    Notify(pressed, &PressListener::OnPointerUp, touch.pointer);
    if (std::exchange(touch.isDragging, false))
        Notify(dragged, &DragListener::OnEndDrag, touch.pointer);
    else if (isOverPressed)
        Notify(pressed, &PressListener::OnPointerClick, touch.pointer);
}

}  // namespace Corvane::Engine
