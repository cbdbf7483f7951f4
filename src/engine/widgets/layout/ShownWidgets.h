#pragma once

#include "engine/widgets/layout/Rect.h"

namespace Corvane::Engine {

/// An object on a canvas, with what it inherits from those above it.
struct ShownWidget {
    Rect* rect = nullptr;
    Area clip;  ///< In pixels.
    float alpha = 1;
    bool takesPointers = true;
    bool interactable = true;

    SceneObject& Object() const { return rect->Object(); }
};

/// From back to front. What is inactive, switched off or wholly faded out is not among them, nor what lies behind a
/// solid box over the whole screen that blocks pointers.
std::vector<ShownWidget> ShownWidgets();

}  // namespace Corvane::Engine
