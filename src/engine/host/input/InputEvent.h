#pragma once

#include "engine/core/Math.h"
#include "engine/host/input/Controls.h"

#include <string>
#include <variant>

// Positions are pixels from the bottom left corner of the screen, y up.
namespace Corvane::Engine {

/// The mouse with its left button is a finger too: the only one that can move while it is up.
inline constexpr int MouseFinger = -1;

struct FingerEvent {
    /// `Cancel` ends a touch that must not count as a click.
    enum class Phase { Down, Move, Up, Cancel };

    int finger = 0;
    Phase phase = Phase::Down;
    Vector2 position;
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool isDown = true;
    bool isRepeat = false;  ///< From a key that is kept down; for text fields.
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

/// The left button follows `MouseFinger`, and needs no event of its own.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Right;
    bool isDown = true;
};

struct ScrollEvent {
    Vector2 notches;  ///< y is positive away from the player.
};

struct GamepadButtonEvent {
    GamepadButton button = GamepadButton::South;
    bool isDown = true;
};

struct StickEvent {
    Stick stick = Stick::Left;
    Vector2 tilt;  ///< -1..1, y up.
};

using InputEvent =
    std::variant<FingerEvent, KeyEvent, TextEvent, MouseButtonEvent, ScrollEvent, GamepadButtonEvent, StickEvent>;

}  // namespace Corvane::Engine
