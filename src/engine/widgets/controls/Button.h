#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/widgets/pointers/Pointer.h"

namespace Corvane::Engine {

/// Something that the player presses. It has no look of its own: that is its images, and perhaps a `PressEffect`.
class Control : public Behaviour, public PressListener {
public:
    bool interactable = true;

    static void Describe(Contract<Control>& contract)
    {
        contract.Member("interactable", &Control::interactable).Action("SetInteractable", &Control::SetInteractable);
    }

    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    bool IsInteractive() const override { return interactable; }
};

class Button : public Control {
public:
    CallbackList<> onClick;

    static void Describe(Contract<Button>& contract) { contract.Base<Control>().Member("onClick", &Button::onClick); }

    void OnPointerClick(const Pointer&) override
    {
        if (interactable)
            onClick();
    }
};

}  // namespace Corvane::Engine
