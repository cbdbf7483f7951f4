/*
 * Answers polls about the keyboard, the mouse and the gamepad from the input devices of the
 * current host. The class keeps no device state of its own: queries go through `Devices` and read
 * what the last pump left there, and `Refresh` pumps once more. `DisableInput` gates the gamepad
 * queries alone, so keys and mouse still answer while it is set.
 */
#include "gameplay/input/InputManager.h"

#include "engine/host/Host.h"

namespace Corvane::Tumbra2::Input {
namespace {

InputDevices& Devices()
{
    return Host::Current().input;
}

}  // namespace

void InputManager::Refresh()
{
    Devices().Pump();
}

bool InputManager::GetKeyDown(KeyCode key)
{
    return Devices().State(key).wasPressed;
}

bool InputManager::GetKeyUp(KeyCode key)
{
    return Devices().State(key).wasReleased;
}

bool InputManager::GetKeyHold(KeyCode key)
{
    return Devices().State(key).isHeld;
}

ButtonState InputManager::GetMouseButton(int mouseButtonCode)
{
    // The table fixes what the integer codes mean, whatever order the `MouseButton` enum has: code
    // 1 picks the second entry, the right button.
    constexpr MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    return Devices().State(At(buttons, mouseButtonCode, "mouseButtonCode"));
}

Vector2 InputManager::GetMouseMove()
{
    return Devices().MouseMove();
}

Vector2 InputManager::GetMouseScroll()
{
    return Devices().MouseScroll();
}

Vector2 InputManager::GetGamepadLeftStick()
{
    return DisableInput ? Vector2() : Devices().Tilt(Stick::Left);
}

Vector2 InputManager::GetGamepadRightStick()
{
    return DisableInput ? Vector2() : Devices().Tilt(Stick::Right);
}

Vector2 InputManager::GetGamepadDPad()
{
    return DisableInput ? Vector2() : Devices().DPad();
}

bool InputManager::GetGamepadButtonDown(GamepadButton button)
{
    return !DisableInput && Devices().State(button).wasPressed;
}

bool InputManager::GetGamepadButtonUp(GamepadButton button)
{
    return !DisableInput && Devices().State(button).wasReleased;
}

bool InputManager::GetGamepadButtonHold(GamepadButton button)
{
    return !DisableInput && Devices().State(button).isHeld;
}

}  // namespace Corvane::Tumbra2::Input
