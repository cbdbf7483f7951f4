#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Rect.h"
#include "engine/widgets/text/Label.h"

namespace Corvane::Engine {

/// A value between two ends, from left to right. With `interactable` off it is a progress bar.
class Slider : public Control, public DragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Rect> fill;      ///< Optional. It spans its parent from the left edge to the value.
    Ref<Rect> handle;    ///< Optional. It is anchored at the value; its parent is the track that fingers slide along.
    Ref<Label> percent;  ///< Optional. It shows how far along the value is.
    CallbackList<float> onValueChanged;

    static void Describe(Contract<Slider>& contract);

    float Value() const { return _value; }
    /// The value is clamped to the ends.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    float DragThreshold() const override { return 0; }

private:
    void LateUpdate() override;

    float _value = 0;
};

/// A slider from 0 to 100 that only the game moves.
class ProgressBar final : public Slider {
public:
    ProgressBar()
    {
        maxValue = 100;
        interactable = false;
    }
};

}  // namespace Corvane::Engine
