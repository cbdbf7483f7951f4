#pragma once

#include "engine/core/Math.h"

// A behaviour hears pointers by deriving from these listeners. That also makes its object's rectangle something that
// can be hit. An event goes to the nearest object at or above the one hit that has a listener of that kind.
namespace Corvane::Engine {

/// A finger or the mouse. Positions are pixels from the bottom left corner of the screen.
struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the last event.
    Vector2 pressPosition;
};

class PressListener {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every `OnPointerDown`, even when the object has been hidden meanwhile.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the pointer is lifted over this object and has dragged nothing.
    virtual void OnPointerClick(const Pointer&) {}
    /// Whether it would answer now. Events come regardless.
    virtual bool IsInteractive() const { return true; }

protected:
    ~PressListener() = default;
};

/// A drag that starts on a button inside this object takes the pointer away from the button.
class DragListener {
public:
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// How far a pointer has to move before it drags, in canvas units.
    virtual float DragThreshold() const { return 12; }

protected:
    ~DragListener() = default;
};

/// These go to every object at or above the one hit. A finger hovers while it is down.
class HoverListener {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~HoverListener() = default;
};

class WheelListener {
public:
    /// y is positive away from the player.
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelListener() = default;
};

}  // namespace Corvane::Engine
