/*
 * Turns one SDL event at a time into the engine's own input events and queues them in
 * `InputDevices`. `QueueSystemInput` picks the case and converts positions to pixels with y up,
 * while the helpers above it translate keys, buttons and sticks. Nothing is kept here between
 * events; what has no counterpart in the engine is dropped.
 */
#include "engine/host/system/SystemInput.h"

#include <SDL.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

using Phase = FingerEvent::Phase;

// Measured on the length of the whole tilt, not on each axis: (0.1, 0.05) is about 0.11 long and
// counts as rest, (0.1, 0.1) is about 0.14 and passes.
constexpr float StickDeadZone = 0.125f;

// Each run maps `count` neighbouring scancodes to as many neighbouring key codes, so both
// enumerations must keep the same order within it. Digit 0 stands alone because SDL puts it after
// 9. A key in no run gives `None`.
KeyCode KeyOf(SDL_Scancode code)
{
    using enum KeyCode;
    constexpr struct {
        SDL_Scancode first;
        KeyCode key;
        int count = 1;
    } runs[] = {
        {SDL_SCANCODE_A, A, 26},
        {SDL_SCANCODE_0, Digit0},
        {SDL_SCANCODE_1, Digit1, 9},
        {SDL_SCANCODE_F1, F1, 12},
        {SDL_SCANCODE_UP, Up},
        {SDL_SCANCODE_DOWN, Down},
        {SDL_SCANCODE_LEFT, Left},
        {SDL_SCANCODE_RIGHT, Right},
        {SDL_SCANCODE_HOME, Home},
        {SDL_SCANCODE_END, End},
        {SDL_SCANCODE_ESCAPE, Escape},
        {SDL_SCANCODE_AC_BACK, Escape},
        {SDL_SCANCODE_RETURN, Enter},
        {SDL_SCANCODE_KP_ENTER, NumpadEnter},
        {SDL_SCANCODE_SPACE, Space},
        {SDL_SCANCODE_TAB, Tab},
        {SDL_SCANCODE_BACKSPACE, Backspace},
        {SDL_SCANCODE_DELETE, Delete},
        {SDL_SCANCODE_LSHIFT, LeftShift},
        {SDL_SCANCODE_RSHIFT, RightShift},
        {SDL_SCANCODE_LCTRL, LeftCtrl},
        {SDL_SCANCODE_RCTRL, RightCtrl},
        {SDL_SCANCODE_LALT, LeftAlt},
        {SDL_SCANCODE_RALT, RightAlt},
    };
    // For the C key, `code - first` is 2 in the run that starts at A, which gives the key code two
    // after `A`.
    for (const auto& [first, key, count] : runs)
        if (code >= first && code < first + count)
            return static_cast<KeyCode>(static_cast<int>(key) + code - first);
    return None;
}

// Buttons other than these three queue nothing.
void QueueMouseButton(const SDL_MouseButtonEvent& event, Vector2 position, InputDevices& input)
{
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        input.Queue(FingerEvent{MouseFinger, isDown ? Phase::Down : Phase::Up, position});
    else if (event.button == SDL_BUTTON_RIGHT)
        input.Queue(MouseButtonEvent{MouseButton::Right, isDown});
    else if (event.button == SDL_BUTTON_MIDDLE)
        input.Queue(MouseButtonEvent{MouseButton::Middle, isDown});
}

void QueueGamepadButton(const SDL_ControllerButtonEvent& event, InputDevices& input)
{
    // Ours are in the system's order, without its guide button.
    if (event.button == SDL_CONTROLLER_BUTTON_GUIDE || event.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        return;
    // Buttons after the guide move down by one to close its gap: start goes from 6 to 5, while
    // those before it keep their number.
    const int button = event.button - (event.button > SDL_CONTROLLER_BUTTON_GUIDE);
    input.Queue(GamepadButtonEvent{static_cast<GamepadButton>(button), event.state == SDL_PRESSED});
}

void QueueStick(const SDL_ControllerAxisEvent& event, InputDevices& input)
{
    // The axes after the right stick's y are the triggers, which are no part of a stick.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY)
        return;
    // An event tells of one axis only, but the dead zone needs both, so both are read from the
    // gamepad. The lowest value, -32768, divided by 32767 falls just below -1 and is clamped.
    const auto read = [gamepad = SDL_GameControllerFromInstanceID(event.which)](int axis) {
        const float value = SDL_GameControllerGetAxis(gamepad, static_cast<SDL_GameControllerAxis>(axis));
        return std::max(value / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    };
    const int stick = event.axis / 2;
    // Axes come in pairs of x and y: axis 3 belongs to stick 1, read from axes 2 and 3. SDL's y
    // points down, hence the minus.
    const Vector2 tilt(read(stick * 2), -read(stick * 2 + 1));
    input.Queue(StickEvent{static_cast<Stick>(stick), glm::length(tilt) < StickDeadZone ? Vector2() : tilt});
}

// Releases every button and centres both sticks, since a gamepad that is gone can no longer report
// it and a held button would stay down.
void UnplugGamepad(SDL_JoystickID id, InputDevices& input)
{
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    for (int button = 0; button < static_cast<int>(GamepadButton::Count); ++button)
        input.Queue(GamepadButtonEvent{static_cast<GamepadButton>(button), false});
    input.Queue(StickEvent{Stick::Left});
    input.Queue(StickEvent{Stick::Right});
}

}  // namespace

void QueueSystemInput(const SDL_Event& event, ScreenSize screen, float pixelsPerPoint, InputDevices& input)
{
    // Mouse positions come in points from the top left: with 2 pixels to a point and a screen 1000
    // pixels high, y = 100 becomes 800.
    const auto mouseAt = [&](int x, int y) { return Vector2(x * pixelsPerPoint, screen.height - y * pixelsPerPoint); };
    const auto touch = [&](Phase phase) {
        // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never
        // negative and cannot be taken for `MouseFinger`.
        const int finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
        input.Queue(
            FingerEvent{finger, phase, {event.tfinger.x * screen.width, (1 - event.tfinger.y) * screen.height}});
    };

    switch (event.type) {
    case SDL_FINGERDOWN: return touch(Phase::Down);
    case SDL_FINGERMOTION: return touch(Phase::Move);
    case SDL_FINGERUP: return touch(Phase::Up);
    case SDL_MOUSEMOTION:
        return input.Queue(FingerEvent{MouseFinger, Phase::Move, mouseAt(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueMouseButton(event.button, mouseAt(event.button.x, event.button.y), input);
    case SDL_MOUSEWHEEL: return input.Queue(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const KeyCode key = KeyOf(event.key.keysym.scancode); key != KeyCode::None)
            input.Queue(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
        return;
    case SDL_TEXTINPUT: return input.Queue(TextEvent{event.text.text});
    // SDL sends a gamepad's buttons and axes only once it is open. `which` is a device index here,
    // but an instance id when the gamepad is removed.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: return UnplugGamepad(event.cdevice.which, input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return QueueGamepadButton(event.cbutton, input);
    case SDL_CONTROLLERAXISMOTION: return QueueStick(event.caxis, input);
    }
}

}  // namespace Corvane::Engine
