/*
 * Turns queued input events into device state, one pump at a time. `Pump` clears the marks of the
 * last pump, applies events from the front until one has to wait, and then hands those it took to
 * the listeners. Because an event that waits also holds back what is behind it, state and
 * listeners follow the order of the queue.
 */
#include "engine/host/input/InputDevices.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Corvane::Engine {
namespace {

using Phase = FingerEvent::Phase;

/// False when the button has changed in this pump already.
bool Change(ButtonState& button, bool isDown)
{
    // A press of what is down already, or a release of what is up, changes nothing and need not
    // wait.
    if (button.isHeld == isDown)
        return true;
    // With down, up, down queued for one key, the first pump takes the press, the second the
    // release and the third the next press.
    if (button.wasPressed || button.wasReleased)
        return false;
    button = {isDown, isDown, !isDown};
    return true;
}

const FingerEvent* AsMove(const InputEvent& event)
{
    const auto* finger = std::get_if<FingerEvent>(&event);
    return finger && finger->phase == Phase::Move ? finger : nullptr;
}

/// What `event` is the press of, if anything, as the event that ends it.
std::optional<InputEvent> ReleaseOf(const InputEvent& event)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event); finger && finger->phase == Phase::Down)
        return FingerEvent{finger->finger, Phase::Cancel, finger->position};
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown)
        return KeyEvent{key->key, false};
    return std::nullopt;
}

}  // namespace

void InputDevices::Queue(InputEvent event)
{
    // Only a finger's latest place matters, which keeps the queue short while nobody pumps.
    const FingerEvent* move = AsMove(event);
    const FingerEvent* last = _queue.empty() ? nullptr : AsMove(_queue.back());
    // Only neighbours are merged. A move that follows some other event is kept, so that it does
    // not jump ahead of that event.
    if (move && last && move->finger == last->finger)
        _queue.pop_back();
    _queue.push_back(std::move(event));
}

void InputDevices::ReleaseAll()
{
    // Loops over a copy, because `Queue` appends to the deque. Presses still waiting need a
    // release too, as they do not show in the state yet.
    for (const InputEvent& waiting : std::deque(_queue))
        if (const std::optional<InputEvent> release = ReleaseOf(waiting))
            Queue(*release);
    for (const Finger& finger : _fingers)
        Queue(FingerEvent{finger.id, Phase::Cancel, finger.position});
    // A key may get a second release this way, which `Change` later takes without effect.
    for (std::size_t key = 0; key < _keys.size(); ++key)
        if (_keys[key].isHeld)
            Queue(KeyEvent{static_cast<KeyCode>(key), false});
}

void InputDevices::Pump()
{
    ForgetLastPump();
    // `Apply` must leave the state alone when it answers false, as the same event is applied again
    // in the next pump.
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _undelivered.push_back(std::move(_queue.front()));
        _queue.pop_front();
    }
    Deliver();
}

Vector2 InputDevices::DPad() const
{
    using enum GamepadButton;
    // Each difference is -1, 0 or 1: left alone gives x = -1, and left with right gives 0.
    return {State(DPadRight).isHeld - State(DPadLeft).isHeld, State(DPadUp).isHeld - State(DPadDown).isHeld};
}

bool InputDevices::Apply(const FingerEvent& event)
{
    const auto finger = std::ranges::find(_fingers, event.finger, &Finger::id);
    const bool wasDown = finger != _fingers.end();
    // A move never puts a finger down; a mouse that moves with no button pressed stays up.
    const bool isDown = event.phase == Phase::Move ? wasDown : event.phase == Phase::Down;
    if (isDown != wasDown) {
        // One change per finger and pump, counted by id, since a lifted finger has no entry in
        // `_fingers` to mark.
        if (std::ranges::count(_changedFingers, event.finger) > 0)
            return false;
        _changedFingers.push_back(event.finger);
    }

    if (isDown && wasDown)
        finger->position = event.position;
    else if (isDown)
        _fingers.push_back({event.finger, event.position});
    else if (wasDown)
        _fingers.erase(finger);

    if (event.finger == MouseFinger) {
        // Moves add up over the pump. The first position ever seen counts as no move: (100, 50)
        // adds nothing, and (103, 50) after it adds 3 to x.
        _mouseMove += event.position - _mousePosition.value_or(event.position);
        _mousePosition = event.position;
        Change(At(_mouseButtons, MouseButton::Left), isDown);
    }
    return true;
}

bool InputDevices::Apply(const KeyEvent& event)
{
    // Repeats and unknown keys leave the state alone, but count as taken and so still reach the
    // listeners.
    return event.isRepeat || event.key == KeyCode::None || Change(At(_keys, event.key), event.isDown);
}

bool InputDevices::Apply(const MouseButtonEvent& event)
{
    return Change(At(_mouseButtons, event.button), event.isDown);
}

bool InputDevices::Apply(const ScrollEvent& event)
{
    _mouseScroll += event.notches;
    return true;
}

bool InputDevices::Apply(const GamepadButtonEvent& event)
{
    return Change(At(_gamepadButtons, event.button), event.isDown);
}

bool InputDevices::Apply(const StickEvent& event)
{
    // The latest tilt replaces the one before and outlasts the pump, whereas scrolling adds up and
    // is cleared.
    At(_sticks, event.stick) = event.tilt;
    return true;
}

void InputDevices::ForgetLastPump()
{
    // Only `isHeld` is carried over; the two marks fall back to false.
    for (const auto device : std::initializer_list<std::span<ButtonState>>{_keys, _mouseButtons, _gamepadButtons})
        for (ButtonState& button : device)
            button = {button.isHeld};
    _changedFingers.clear();
    _mouseMove = _mouseScroll = {};
}

void InputDevices::Deliver()
{
    if (std::exchange(_isDelivering, true))
        return;  // A listener has pumped; the loop below it will come to these events.
    while (!_undelivered.empty()) {
        // Taken out before the calls, because a listener that pumps appends to this deque.
        const InputEvent event = std::move(_undelivered.front());
        _undelivered.pop_front();
        for (const auto& listener : onEvent.Snapshot())
            if (listener.owner)
                Guard("an input event", [&] { listener.call(event); });
    }
    _isDelivering = false;
}

}  // namespace Corvane::Engine
