#include "engine/widgets/pointers/KeyShortcut.h"

#include "engine/host/Host.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointers/HitTest.h"

#include <algorithm>

namespace Corvane::Engine {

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

    const Vector2 middle = Rect::Of(*this).ScreenArea().Center();
    const Pointer pointer{.position = middle, .pressPosition = middle};
    const bool isReachable = IsActiveAndEnabled() && !InputField::Focused() && IsWithinReach(Object());
    if (key->isDown && isReachable) {
        _held.push_back(key->key);
        if (_held.size() == 1)
            Notify(Object(), &PressListener::OnPointerDown, pointer);
    } else if (!key->isDown && std::erase(_held, key->key) > 0 && _held.empty()) {
        Notify(Object(), &PressListener::OnPointerUp, pointer);
        if (isReachable)
            Notify(Object(), &PressListener::OnPointerClick, pointer);
    }
}

}  // namespace Corvane::Engine
