#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The hidden and the shown pose of an element, and how it gets from one to the other.
struct UIAnimation {
    float duration = 0.5f;    ///< Seconds for a whole fade.
    Curve inAnimationCurve;   ///< The weight of the shown pose, by the fade's progress.
    Curve outAnimationCurve;  ///< The weight of the hidden pose, by 1 minus the progress: it falls from 1 to 0.
    bool controlPosition = false;
    bool controlRotation = false;
    bool controlScale = false;
    bool controlAlpha = false;

    Vector3 positionFrom;
    Vector3 rotationFrom;
    Vector3 scaleFrom{1};
    float alphaFrom = 0;

    Vector3 positionStay;
    Vector3 rotationStay;
    Vector3 scaleStay{1};
    float alphaStay = 1;

    static void Describe(Contract<UIAnimation>& contract);
};

/// An animation that many elements share.
struct UIAnimationTemplate {
    UIAnimation uiAnimation;

    static void Describe(Contract<UIAnimationTemplate>& contract);
    static std::shared_ptr<UIAnimationTemplate> LoadResource(const std::string& path);
};

/// A part of a screen that fades in and out, on unscaled time. Its object is inactive while it is wholly hidden.
class UIElementBase : public Behaviour {
public:
    std::shared_ptr<UIAnimationTemplate> animationTemplate;
    UIAnimation uiAnimation;      ///< Used where there is no template.
    float animationProgress = 0;  ///< 0 is hidden and 1 shown.

    static void Describe(Contract<UIElementBase>& contract);

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    /// A fade needs the object to be active. It starts from the pose reached, and takes only the time that is left.
    void FadeInUI(bool instant) { Fade(true, instant); }
    void FadeOutUI(bool instant) { Fade(false, instant); }
    void FadeInUIInstant() { Settle(true); }
    void FadeOutUIInstant() { Settle(false); }

    /// Sets those that the animation controls.
    void SetAnimationState(Vector3 position, Quaternion rotation, Vector3 scale, float alpha);

private:
    struct Look {
        Vector3 position;
        Vector3 angles;
        Vector3 scale;
        float alpha = 0;
    };

    const UIAnimation& Animation() const { return animationTemplate ? animationTemplate->uiAnimation : uiAnimation; }
    Look LookWhen(bool isShown) const;
    void Fade(bool isFadeIn, bool instant);
    void Settle(bool isShown);
    Task<> StartFadeAnimation(bool isFadeIn);
};

}  // namespace Corvane::Tumbra2
