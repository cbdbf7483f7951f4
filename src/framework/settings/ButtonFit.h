#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <span>

namespace Corvane::Tumbra2 {

/// A touch button as it is drawn: the middle of its upright box, from the screen's bottom left corner, and half the
/// box's size, both in canvas units.
struct ButtonBox {
    Vector2 center;
    Vector2 half;
};

/// Half the upright box around a button of that size, scaled and turned by so many degrees.
Vector2 HalfBoxOf(Vector2 size, float scale, float degrees);

/// A layout keeps its buttons' middles as fractions of the screen while their sizes are in canvas units, so on a screen
/// of another shape than the one it was made on the buttons may stick out or cover each other. This moves them as
/// little as it can so that each lies wholly on the screen (one larger than the screen stands in its middle) and none
/// covers the middle of another. A layout that already fits is left exactly as it is.
void FitOnScreen(std::span<ButtonBox> buttons, Vector2 screen);

}  // namespace Corvane::Tumbra2
