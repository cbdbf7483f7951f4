#pragma once

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

// clang-format off
/// A key by its place on a US keyboard, so that WASD lie under the same fingers in every layout.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End,
    Escape, Enter, NumpadEnter, Space, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

enum class GamepadButton {
    South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

enum class Stick { Left, Right, Count };

void Describe(EnumContract<KeyCode>& contract);
void Describe(EnumContract<GamepadButton>& contract);

/// A key or button as the last pump left it.
struct ButtonState {
    bool isHeld = false;
    bool wasPressed = false;   ///< In the last pump.
    bool wasReleased = false;  ///< In the last pump.
};

}  // namespace Corvane::Engine
