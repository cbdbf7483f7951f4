/*
 * Eases a target's scale and an optional glow towards the look that pointer events and the
 * control's readiness ask for. Listeners merely set flags; the late update turns them into
 * movement.
 */
#include "engine/widgets/motion/PressEffect.h"

#include "engine/widgets/pointers/HitTest.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr float Quickness = 22;  // The rate at which the gap to the wanted look decays, per second.

}  // namespace

void PressEffect::Describe(Contract<PressEffect>& contract)
{
    contract.Member("target", &PressEffect::target)
        .Member("hoverScale", &PressEffect::hoverScale)
        .Member("pressedScale", &PressEffect::pressedScale)
        .Member("disabledAlpha", &PressEffect::disabledAlpha)
        .Member("glow", &PressEffect::glow);
}

void PressEffect::OnDisable()
{
    _isPressed = _isHovered = false;
    _scale = 1;
    // No late update fades the glow while this is disabled.
    if (glow)
        glow->alpha = 0;
}

void PressEffect::LateUpdate()
{
    const bool answers = AnswersPresses(Object());
    // Independent of the frame rate: 1/60 s closes about 31% of the gap, and two steps of 1/120 s
    // close just as much.
    const float step = 1 - std::exp(-Quickness * Time::UnscaledDeltaTime());
    _scale = Lerp(_scale, !answers ? 1 : _isPressed ? pressedScale : _isHovered ? hoverScale : 1, step);
    target->transform.SetLocalScale(Vector3(_scale));
    // At 1 the target is not given an alpha group.
    if (disabledAlpha < 1)
        target->FindOrAdd<AlphaGroup>().alpha = answers ? 1 : disabledAlpha;
    if (glow)
        glow->alpha = Lerp(glow->alpha, answers && _isHovered ? 1.0f : 0.0f, step);
}

}  // namespace Corvane::Engine
