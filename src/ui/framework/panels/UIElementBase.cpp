/*
 * Moves an element between its hidden and its shown pose, at once or over several frames. `Fade`
 * stops what is running and then either calls `Settle` or starts `StartFadeAnimation`, which
 * itself ends in `Settle`. Both write the pose through `SetAnimationState`, and
 * `animationProgress` carries over from one fade to the next, so that a reversed fade can continue
 * from where it was.
 */
#include "ui/framework/panels/UIElementBase.h"

#include "engine/widgets/layout/Rect.h"

namespace Corvane::Tumbra2 {

void UIAnimation::Describe(Contract<UIAnimation>& contract)
{
    contract.Member("duration", &UIAnimation::duration)
        .Member("inAnimationCurve", &UIAnimation::inAnimationCurve)
        .Member("outAnimationCurve", &UIAnimation::outAnimationCurve)
        .Member("controlPosition", &UIAnimation::controlPosition)
        .Member("controlRotation", &UIAnimation::controlRotation)
        .Member("controlScale", &UIAnimation::controlScale)
        .Member("controlAlpha", &UIAnimation::controlAlpha)
        .Member("positionFrom", &UIAnimation::positionFrom)
        .Member("rotationFrom", &UIAnimation::rotationFrom)
        .Member("scaleFrom", &UIAnimation::scaleFrom)
        .Member("alphaFrom", &UIAnimation::alphaFrom)
        .Member("positionStay", &UIAnimation::positionStay)
        .Member("rotationStay", &UIAnimation::rotationStay)
        .Member("scaleStay", &UIAnimation::scaleStay)
        .Member("alphaStay", &UIAnimation::alphaStay);
}

void UIAnimationTemplate::Describe(Contract<UIAnimationTemplate>& contract)
{
    contract.Member("uiAnimation", &UIAnimationTemplate::uiAnimation);
}

std::shared_ptr<UIAnimationTemplate> UIAnimationTemplate::LoadResource(const std::string& path)
{
    return Resources::LoadRecord<UIAnimationTemplate>(path);
}

void UIElementBase::Describe(Contract<UIElementBase>& contract)
{
    contract.Member("animationTemplate", &UIElementBase::animationTemplate)
        .Member("uiAnimation", &UIElementBase::uiAnimation)
        .Member("animationProgress", &UIElementBase::animationProgress)
        .Action("FadeInUI", &UIElementBase::FadeInUI)
        .Action("FadeOutUI", &UIElementBase::FadeOutUI);
}

// Whatever the animation does not control keeps its value, even when a fade settles. Without
// `controlAlpha`, `SetAlpha` is not called at all.
void UIElementBase::SetAnimationState(Vector3 position, Quaternion rotation, Vector3 scale, float alpha)
{
    const UIAnimation& animation = Animation();
    if (animation.controlPosition)
        Rect::Of(*this).SetPosition(position);
    if (animation.controlRotation)
        GetTransform().SetLocalRotation(rotation);
    if (animation.controlScale)
        GetTransform().SetLocalScale(scale);
    if (animation.controlAlpha)
        SetAlpha(alpha);
}

UIElementBase::Look UIElementBase::LookWhen(bool isShown) const
{
    const UIAnimation& animation = Animation();
    return isShown ? Look{animation.positionStay, animation.rotationStay, animation.scaleStay, animation.alphaStay}
                   : Look{animation.positionFrom, animation.rotationFrom, animation.scaleFrom, animation.alphaFrom};
}

void UIElementBase::Fade(bool isFadeIn, bool instant)
{
    // Two fades at once would write the same pose in turn. This ends every routine of the
    // behaviour, so a derived class cannot keep one of its own running across a fade.
    StopAllRoutines();
    // Below a hidden parent no routine can run, and the element must not be left half way.
    if (instant || !Object().IsActive())
        Settle(isFadeIn);
    else
        StartRoutine(StartFadeAnimation(isFadeIn));
}

void UIElementBase::Settle(bool isShown)
{
    const Look look = LookWhen(isShown);
    animationProgress = isShown ? 1 : 0;
    SetAnimationState(look.position, FromEuler(look.angles), look.scale, look.alpha);
    // Last, so that the object has its final pose before it is switched on or off.
    Object().SetActive(isShown);
}

Task<> UIElementBase::StartFadeAnimation(bool isFadeIn)
{
    // The start is the pose as it is now, not the authored one, so an interrupted fade does not
    // jump.
    const Look from{
        {Rect::Of(*this).Position(), 0}, ToEuler(GetTransform().LocalRotation()), GetTransform().LocalScale(), Alpha()};
    const Look to = LookWhen(isFadeIn);
    const float startProgress = animationProgress;
    // With a duration of 0.5 and a progress of 0.6, fading out takes 0.3 seconds and fading in
    // 0.2.
    const float duration = Animation().duration * (isFadeIn ? 1 - startProgress : startProgress);

    for (float progress = 0; progress < 1;) {
        // Linear in time whatever the curves do, since the next fade works out its remaining time
        // from it.
        animationProgress = Lerp(startProgress, isFadeIn ? 1.0f : 0.0f, progress);
        // A weight of 0 is the starting pose and 1 the target. The curve for fading out is read
        // backwards: a quarter of the way through, it is evaluated at 0.75.
        const float weight = isFadeIn ? Animation().inAnimationCurve.Evaluate(progress)
                                      : Animation().outAnimationCurve.Evaluate(1 - progress);
        SetAnimationState(Lerp(from.position, to.position, weight), FromEuler(Lerp(from.angles, to.angles, weight)),
                          Lerp(from.scale, to.scale, weight), Lerp(from.alpha, to.alpha, weight));
        // With no time left the step is 1, which avoids a division by zero and ends the loop after
        // one pass.
        progress += duration > 0 ? Time::UnscaledDeltaTime() / duration : 1;
        co_await Wait::NextFrame();
    }
    // The loop draws no frame at a progress of 1, so this sets the exact final pose, and after a
    // fade out it deactivates the object.
    Settle(isFadeIn);
}

}  // namespace Corvane::Tumbra2
