#pragma once

#include "engine/widgets/layout/Rect.h"
#include "engine/widgets/pointers/Pointer.h"

namespace Corvane::Engine {

/// A window, usually with a `Clip`, onto content that is taller than it. It follows a drag, coasts after it, and
/// springs back from beyond the ends.
class ScrollView : public Behaviour, public DragListener, public WheelListener {
public:
    Ref<Rect> content;  ///< A child that is anchored at the top.

    static void Describe(Contract<ScrollView>& contract) { contract.Member("content", &ScrollView::content); }

    /// Units of the content that lie above the window.
    float Scrolled() const { return _scrolled; }
    /// The most that can.
    float Range() const;

    /// Both stop at the ends of the range.
    void JumpTo(float scrolled);
    void GlideTo(float scrolled, float seconds);
    void StopMovement();

    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { _isDragged = false; }
    void OnWheel(Vector2 notches) override;

protected:
    void LateUpdate() override;

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    float Overshoot() const { return _scrolled - Clamp(_scrolled, 0, Range()); }
    void Coast(float seconds);

    float _scrolled = 0;
    float _scrolledLastFrame = 0;
    float _speed = 0;  ///< Units a second.
    bool _isDragged = false;
    std::optional<Glide> _glide;
};

/// Shows where a scroll view stands, and moves it when dragged. It fades out while all of the content is in view.
class Scrollbar final : public Behaviour, public DragListener {
public:
    Ref<ScrollView> view;
    Ref<Rect> handle;  ///< A child.

    static void Describe(Contract<Scrollbar>& contract);

    /// 1 at the top and 0 at the bottom.
    float Value() const;
    void GlideTo(float value);

    void OnDrag(const Pointer& pointer) override;
    float DragThreshold() const override { return 0; }

private:
    void LateUpdate() override;
    float HandleShare() const;
};

}  // namespace Corvane::Engine
