#pragma once

#include "engine/host/input/InputDevices.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::Input {

/// Where gameplay and menus ask about the keyboard, the mouse and the gamepad. "Down" and "up" mean in the last
/// update of the input. The ball is steered by the on-screen buttons, not from here.
class InputManager {
public:
    /// While set, the gamepad reads as untouched.
    static inline bool DisableInput = false;

    /// Updates the input once more, so that a key just handled is not seen again.
    static void Refresh();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKeyHold(KeyCode key);

    /// The codes are 0 left, 1 right and 2 middle; any other is out of range.
    static ButtonState GetMouseButton(int mouseButtonCode);
    static bool GetMouseDown(int code) { return GetMouseButton(code).wasPressed; }
    static bool GetMouseUp(int code) { return GetMouseButton(code).wasReleased; }
    static bool GetMouseHold(int code) { return GetMouseButton(code).isHeld; }
    /// Pixels, y up.
    static Vector2 GetMouseMove();
    /// Notches.
    static Vector2 GetMouseScroll();

    static Vector2 GetGamepadLeftStick();
    static Vector2 GetGamepadRightStick();
    static Vector2 GetGamepadDPad();
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    static bool GetGamepadButtonHold(GamepadButton button);
};

}  // namespace Corvane::Tumbra2::Input
