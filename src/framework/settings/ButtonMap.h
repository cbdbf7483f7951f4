#pragma once

#include "framework/values/Values.h"

namespace Corvane::Tumbra2 {

/// The on-screen buttons that the player can move.
enum class TouchButtonType {
    MoveLeft,
    MoveRight,
    MoveForward,
    MoveBack,
    ClockwiseRotate,
    AntiClockwiseRotate,
    Overlook
};
void Describe(EnumContract<TouchButtonType>& contract);

/// Where one of them lies.
struct ButtonMapButtonData {
    float scale = 0;
    int rotation = 0;  ///< Degrees, clockwise.
    Float2 position;   ///< Its centre, as fractions of the screen from the bottom left.

    static void Describe(Contract<ButtonMapButtonData>& contract);
};

using ButtonMap = OrderedMap<TouchButtonType, ButtonMapButtonData>;

}  // namespace Corvane::Tumbra2
