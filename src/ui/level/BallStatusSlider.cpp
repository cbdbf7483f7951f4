/*
 * Shows one status value as a bar, a text and a colour. SetType picks the look from a table, and
 * SetValue passes the value through Read, which turns it into a text and a fill from which the
 * slider and the gradient are set.
 */
#include "ui/level/BallStatusSlider.h"

#include "engine/core/NumberText.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/text/Label.h"

namespace Corvane::Tumbra2 {

namespace {

struct Style {
    float defaultValue;
    float width;
    float alpha;
    const char* icon;
};

// The rows keep the order of SliderType, which selects one of them.
constexpr Style Styles[] = {{100, 300, 1, "UI/Icons/Durability"},
                            {0, 200, 0.5f, "UI/Icons/Wetness"},
                            {20, 200, 0.5f, "UI/Icons/Temperature"},
                            {100, 200, 0.5f, "UI/Icons/Power"},
                            {1, 200, 0.5f, "UI/Icons/Size"}};

constexpr float BarHeight = 20;
constexpr float LargestScale = 2.5f;
constexpr float ColdestShown = -100;
constexpr float HottestShown = 280;

std::string Percent(float value)
{
    return NumberText::Fixed(value, 0) + "%";
}

}  // namespace

BallStatusSlider::Reading BallStatusSlider::Read(SliderType type, float value)
{
    if (type == SliderType::Scale) {
        // A scale of 1 fills 40 and reads 100%. At 2.5 the bar is full at 250%, and larger scales
        // show the same.
        const float fill = Clamp(value * (100 / LargestScale), 0, 100);
        return {Percent(fill * LargestScale), fill};
    }
    if (type == SliderType::Temperature) {
        // Rounded before the sign is chosen, so -0.4 reads 0° without a minus.
        const int degrees = RoundToInt(value);
        return {fmt::format("{}{}°", degrees < 0 ? "<b>−</b>" : "", std::abs(degrees)),
                InverseLerp(ColdestShown, HottestShown, value) * 100};
    }
    return {Percent(value), value};
}

void BallStatusSlider::SetType(SliderType targetType)
{
    const Style& style = At(Styles, targetType, "targetType");
    sliderType = targetType;
    Rect::Of(*slider).size = {style.width, BarHeight};
    Object().Get<AlphaGroup>().alpha = style.alpha;
    icon->sprite = Resources::Load<Sprite>(style.icon);
}

void BallStatusSlider::SetToDefaultValue()
{
    // Goes by the current sliderType, so the type has to be set first.
    SetValue(At(Styles, sliderType, "sliderType").defaultValue);
}

void BallStatusSlider::SetValue(float value)
{
    const Reading reading = Read(sliderType, value);
    text->text = reading.text;
    slider->SetValue(reading.fill);
    // The gradient takes 0..1, and its own alpha is replaced by one half.
    sliderFill->color = sliderColorGradient.Evaluate(reading.fill / 100).WithAlpha(0.5f);
}

void BallStatusSlider::Describe(Contract<BallStatusSlider>& contract)
{
    contract.Member("sliderType", &BallStatusSlider::sliderType)
        .Member("sliderColorGradient", &BallStatusSlider::sliderColorGradient)
        .Member("slider", &BallStatusSlider::slider)
        .Member("sliderFill", &BallStatusSlider::sliderFill)
        .Member("icon", &BallStatusSlider::icon)
        .Member("text", &BallStatusSlider::text)
        .Member("mark", &BallStatusSlider::mark);
}

}  // namespace Corvane::Tumbra2
