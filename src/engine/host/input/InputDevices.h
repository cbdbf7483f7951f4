#pragma once

#include "engine/core/CallbackList.h"
#include "engine/host/input/InputEvent.h"

#include <array>
#include <deque>
#include <optional>

namespace Corvane::Engine {

/// Fingers, keyboard, mouse and gamepad. Events wait in a queue, and nothing changes until `Pump` is called.
/// A device that is absent reads as untouched.
class InputDevices {
public:
    struct Finger {
        int id = 0;
        Vector2 position;
    };

    /// Every event that a pump takes, in order, once the state below is up to date. Each listener runs under a guard
    /// and may pump; it is never entered twice.
    CallbackList<const InputEvent&> onEvent;

    /// From the window, or from whatever stands in for a player.
    void Queue(InputEvent event);
    /// Queues the release of all that is down, and cancels the fingers.
    void ReleaseAll();

    /// A control goes down or up at most once in a pump; the rest waits for the next. So however short a tap is,
    /// one pump sees it held.
    void Pump();
    bool HasQueuedEvents() const { return !_queue.empty(); }

    ButtonState State(KeyCode key) const { return At(_keys, key, "key"); }
    ButtonState State(MouseButton button) const { return At(_mouseButtons, button, "button"); }
    ButtonState State(GamepadButton button) const { return At(_gamepadButtons, button, "button"); }

    /// Those that are down, oldest first.
    const std::vector<Finger>& Fingers() const { return _fingers; }

    /// None until the mouse has been in the window.
    std::optional<Vector2> MousePosition() const { return _mousePosition; }
    /// In the last pump.
    Vector2 MouseMove() const { return _mouseMove; }
    Vector2 MouseScroll() const { return _mouseScroll; }

    Vector2 Tilt(Stick stick) const { return At(_sticks, stick, "stick"); }
    Vector2 DPad() const;

private:
    template <class Control, class Value = ButtonState>
    using PerControl = std::array<Value, static_cast<std::size_t>(Control::Count)>;

    // Each answers false when the event has to wait for the next pump.
    bool Apply(const FingerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent&) { return true; }
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const GamepadButtonEvent& event);
    bool Apply(const StickEvent& event);

    void ForgetLastPump();
    void Deliver();

    std::deque<InputEvent> _queue;
    std::deque<InputEvent> _undelivered;
    bool _isDelivering = false;

    PerControl<KeyCode> _keys;
    PerControl<MouseButton> _mouseButtons;
    PerControl<GamepadButton> _gamepadButtons;
    PerControl<Stick, Vector2> _sticks;
    std::vector<Finger> _fingers;
    std::vector<int> _changedFingers;
    std::optional<Vector2> _mousePosition;
    Vector2 _mouseMove;
    Vector2 _mouseScroll;
};

}  // namespace Corvane::Engine
