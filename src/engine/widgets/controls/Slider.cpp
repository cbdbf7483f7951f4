/*
 * Holds a value between two ends, takes it from a finger's place on the track, and shows it
 * through optional parts. Presses, drags and `SetValue` end in `SetValueWithoutNotify`, which
 * alone rounds and clamps. The parts follow in `LateUpdate`.
 */
#include "engine/widgets/controls/Slider.h"

namespace Corvane::Engine {

void Slider::Describe(Contract<Slider>& contract)
{
    contract.Base<Control>()
        .Member("value", &Slider::_value)
        .Member("minValue", &Slider::minValue)
        .Member("maxValue", &Slider::maxValue)
        .Member("wholeNumbers", &Slider::wholeNumbers)
        .Member("fill", &Slider::fill)
        .Member("handle", &Slider::handle)
        .Member("percent", &Slider::percent)
        .Member("onValueChanged", &Slider::onValueChanged)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing on past an end raises nothing.
    if (_value != before)
        onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, minValue, maxValue);
}

void Slider::OnDrag(const Pointer& pointer)
{
    // Stops fingers only; `SetValue` still works, which is how a progress bar moves.
    if (!interactable)
        return;
    // Without a handle, the slider's own rectangle is the track.
    const Rect& track = Rect::Of(handle ? Require(handle->Object().Parent()) : Object());
    SetValue(Lerp(minValue, maxValue, track.LocalArea().FractionOf(track.ScreenToLocal(pointer.position)).x));
}

void Slider::LateUpdate()
{
    const float share = InverseLerp(minValue, maxValue, _value);
    if (fill)
        fill->span.max.x = share;
    if (handle)
        handle->span.min.x = handle->span.max.x = share;
    if (percent)
        percent->text = fmt::format("{}%", RoundToInt(share * 100));
}

}  // namespace Corvane::Engine
