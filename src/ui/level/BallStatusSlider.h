#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class Picture;
class Label;
class ProgressBar;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// One of the ball's five status bars.
class BallStatusSlider final : public Behaviour {
public:
    enum class SliderType { Durability, Wetness, Temperature, Power, Scale };

    /// How a value shows.
    struct Reading {
        std::string text;
        float fill;  ///< 0..100.
    };

    SliderType sliderType = SliderType::Durability;
    Gradient sliderColorGradient;
    Ref<ProgressBar> slider;
    Ref<Picture> sliderFill, icon;
    Ref<Label> text;
    Ref<SceneObject> mark;  ///< Points out a bar that matters for this kind of ball.

    static Reading Read(SliderType type, float value);

    /// Takes that type's size, strength and icon.
    void SetType(SliderType targetType);
    void SetToDefaultValue();
    void SetValue(float value);
    void SetMark(bool enable) const { mark->SetActive(enable); }

    static void Describe(Contract<BallStatusSlider>& contract);
    friend void Describe(EnumContract<SliderType>& contract)
    {
        contract.Values({"Durability", "Wetness", "Temperature", "Power", "Scale"});
    }
};

}  // namespace Corvane::Tumbra2
