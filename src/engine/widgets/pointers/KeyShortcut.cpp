/*
 * Turns key events into the press, release and click that a pointer would give the object. Held
 * keys are tracked even while the object is out of reach, and each update tries the press again,
 * so it begins once the way is clear.
 */
#include "engine/widgets/pointers/KeyShortcut.h"

#include "engine/host/Host.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointers/HitTest.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

Pointer PointerOn(const Behaviour& widget)
{
    const Vector2 middle = Rect::Of(widget).ScreenArea().Center();
    return {.position = middle, .pressPosition = middle};
}

}  // namespace

void KeyShortcut::OnCreate()
{
    if (Host* host = Host::Find())
        host->input.onEvent.Add(this, &KeyShortcut::OnInput);
}

void KeyShortcut::OnInput(const InputEvent& event)
{
    const auto* key = std::get_if<KeyEvent>(&event);
    if (!key || key->isRepeat || std::ranges::count(keys, key->key) == 0)
        return;

    // Removed before it is added, so a key is listed once even if its release was lost.
    std::erase(_held, key->key);
    if (key->isDown) {
        _held.push_back(key->key);
        PressIfHeld();
    } else if (_isPressed && _held.empty()) {
        Release();
    }
}

void KeyShortcut::PressIfHeld()
{
    if (_isPressed || _held.empty() || !IsReachable())
        return;
    _isPressed = true;
    Notify(Object(), &PressListener::OnPointerDown, PointerOn(*this));
}

void KeyShortcut::Release()
{
    _isPressed = false;
    // Asked before the release is told, since a listener may hide the object in answer to it.
    const bool clicks = IsReachable();
    Notify(Object(), &PressListener::OnPointerUp, PointerOn(*this));
    if (clicks)
        Notify(Object(), &PressListener::OnPointerClick, PointerOn(*this));
}

bool KeyShortcut::IsReachable() const
{
    return IsActiveAndEnabled() && !InputField::Focused() && IsWithinReach(Object());
}

}  // namespace Corvane::Engine
