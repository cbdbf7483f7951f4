#pragma once

#include "engine/host/input/InputEvent.h"
#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// Lets keys stand in for a finger on its object: down while any of them is held, and a click when the last is let go.
/// A held key waits while a finger could not reach the object, or while a text field has the focus.
class KeyShortcut final : public Behaviour {
public:
    std::vector<KeyCode> keys;

    static void Describe(Contract<KeyShortcut>& contract) { contract.Member("keys", &KeyShortcut::keys); }

private:
    void OnCreate() override;
    void Update() override { PressIfHeld(); }
    void OnInput(const InputEvent& event);
    void PressIfHeld();
    void Release();
    bool IsReachable() const;

    std::vector<KeyCode> _held;
    bool _isPressed = false;
};

}  // namespace Corvane::Engine
