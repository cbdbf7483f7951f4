/*
 * Lists the names of the keys and gamepad buttons for their enum contracts, in the order in which
 * the enums declare them.
 */
#include "engine/host/input/Controls.h"

namespace Corvane::Engine {

void Describe(EnumContract<KeyCode>& contract)
{
    // A key added to `KeyCode` needs its name at the same place here. `Count` gets none, as it
    // only gives the size of the per-control arrays.
    contract.Values({"None"})
        .Values({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"})
        .Values({"N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"})
        .Values({"Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"})
        .Values({"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"})
        .Values({"Up", "Down", "Left", "Right", "Home", "End"})
        .Values({"Escape", "Enter", "NumpadEnter", "Space", "Tab", "Backspace", "Delete"})
        .Values({"LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"});
}

void Describe(EnumContract<GamepadButton>& contract)
{
    // The same order holds here, from `South` to `DPadRight`, again without `Count`.
    contract.Values({"South", "East", "West", "North", "Select", "Start", "LeftStick", "RightStick"})
        .Values({"LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"});
}

}  // namespace Corvane::Engine
