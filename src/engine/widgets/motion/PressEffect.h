#pragma once

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/Pointer.h"

namespace Corvane::Engine {

/// Makes a control feel alive: a part of it swells under the mouse and gives under a press.
class PressEffect final : public Behaviour, public PressListener, public HoverListener {
public:
    Ref<SceneObject> target;  ///< What is scaled: a child, so that what can be hit keeps its size.
    float hoverScale = 1.03f;
    float pressedScale = 0.95f;
    float disabledAlpha = 1;  ///< Of the target, while the control does not answer.
    Ref<AlphaGroup> glow;     ///< Optional. It shows under the pointer.

    static void Describe(Contract<PressEffect>& contract);

    void OnPointerDown(const Pointer&) override { _isPressed = true; }
    void OnPointerUp(const Pointer&) override { _isPressed = false; }
    void OnPointerEnter(const Pointer&) override { _isHovered = true; }
    void OnPointerExit(const Pointer&) override { _isHovered = false; }

private:
    void OnDisable() override;
    void LateUpdate() override;

    bool _isPressed = false;
    bool _isHovered = false;
    float _scale = 1;
};

}  // namespace Corvane::Engine
