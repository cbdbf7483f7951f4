#pragma once

#include "engine/host/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointers/Pointer.h"

#include <map>

namespace Corvane::Engine {

/// Turns what each finger does into presses, clicks, drags and hovering on the widgets under it.
class PointerRouter {
public:
    void Route(const FingerEvent& event);
    void Route(const ScrollEvent& event);

private:
    struct Touch {
        Pointer pointer;
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    static void Hover(Touch& touch, SceneObject* hit);
    static void Press(Touch& touch, SceneObject* hit);
    static void Drag(Touch& touch);
    static void Lift(Touch& touch, SceneObject* hit);

    std::map<int, Touch> _touches;
};

}  // namespace Corvane::Engine
