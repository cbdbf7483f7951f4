/*
 * Scrolls content vertically by a drag, a timed glide or coasting, and lets a scrollbar show and
 * steer the position. The pointer handlers and public calls only change the view's state;
 * `LateUpdate` advances it and writes the result to the content's offset. There a drag comes
 * before a glide, and a glide before coasting. Starting a drag, a jump or a glide clears the speed
 * and any former glide.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/motion/Ease.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr float UnitsPerNotch = 140;
constexpr float GlideSeconds = 0.2f;
constexpr float HalvingOvershoot = 60;  // Units beyond an end at which the content follows a finger half way.
constexpr float SmallestHandleShare = 0.08f;

// Rates of decay, per second.
constexpr float Friction = 2.5f;
constexpr float Braking = 30;
constexpr float Spring = 12;
constexpr float SpeedSmoothing = 20;

}  // namespace

float ScrollView::Range() const
{
    return std::max(0.0f, content->Size().y - Rect::Of(*this).Size().y);
}

void ScrollView::JumpTo(float scrolled)
{
    StopMovement();
    _scrolled = Clamp(scrolled, 0, Range());
}

void ScrollView::GlideTo(float scrolled, float seconds)
{
    StopMovement();
    _glide = {_scrolled, Clamp(scrolled, 0, Range()), seconds};
}

void ScrollView::StopMovement()
{
    _speed = 0;
    _glide.reset();
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    StopMovement();
    _isDragged = true;
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    // The world scale turns pixels into units. Within the range the content follows the finger
    // fully; 60 units beyond an end the divisor is 2, at 120 it is 3.
    _scrolled += pointer.delta.y / GetTransform().WorldScale().y / (1 + std::abs(Overshoot()) / HalvingOvershoot);
}

void ScrollView::OnWheel(Vector2 notches)
{
    // Notches add up during a glide, because they count from its target: one notch of -1 while
    // gliding to 280 makes the target 420.
    GlideTo((_glide ? _glide->to : _scrolled) - notches.y * UnitsPerNotch, GlideSeconds);
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (_isDragged && seconds > 0) {
        // A running average whose weight depends on the time passed, so that it acts alike at any
        // frame rate. After 0.05 seconds the old speed keeps exp(-1), about 37%. It becomes the
        // coasting speed on release.
        _speed = Lerp((_scrolled - _scrolledLastFrame) / seconds, _speed, std::exp(-SpeedSmoothing * seconds));
    } else if (_glide) {
        _glide->elapsed += seconds;
        // A glide of zero seconds goes straight to 1, without a division by zero.
        const float progress = _glide->elapsed < _glide->seconds ? _glide->elapsed / _glide->seconds : 1;
        _scrolled = Lerp(_glide->from, _glide->to, Eased(Ease::Out, progress));
        if (progress == 1)
            _glide.reset();
    } else {
        Coast(seconds);
    }
    // Both are set last, so the next frame's difference holds just what `OnDrag` has added since.
    content->offset.y = _scrolledLastFrame = _scrolled;
}

void ScrollView::Coast(float seconds)
{
    _scrolled += _speed * seconds;
    // In a frame of 1/60 second the speed keeps about 96% within the range but 61% beyond it,
    // while the spring below takes back about 18% of the overshoot.
    _speed *= std::exp(-(Overshoot() == 0 ? Friction : Braking) * seconds);
    _scrolled -= Overshoot() * (1 - std::exp(-Spring * seconds));
}

void Scrollbar::Describe(Contract<Scrollbar>& contract)
{
    contract.Member("view", &Scrollbar::view).Member("handle", &Scrollbar::handle);
}

float Scrollbar::Value() const
{
    return 1 - InverseLerp(0, view->Range(), view->Scrolled());
}

void Scrollbar::GlideTo(float value)
{
    view->GlideTo((1 - value) * view->Range(), GlideSeconds);
}

float Scrollbar::HandleShare() const
{
    // A window of 250 onto content of 1000 has a range of 750, which gives a handle of 0.25. The
    // lower limit keeps it large enough to grasp.
    return Clamp(1 - view->Range() / std::max(1.0f, view->content->Size().y), SmallestHandleShare, 1);
}

void Scrollbar::OnDrag(const Pointer& pointer)
{
    // The handle moves only in the part of the bar it does not cover. On a bar of 500 pixels with
    // a share of 0.25 that is 375, so a drag of 37.5 down scrolls a tenth of the range. A handle
    // that fills the bar has no travel and is skipped.
    if (const float travel = Rect::Of(*this).ScreenArea().Size().y * (1 - HandleShare()); travel > 0)
        view->JumpTo(view->Scrolled() - pointer.delta.y / travel * view->Range());
}

void Scrollbar::LateUpdate()
{
    Object().FindOrAdd<AlphaGroup>().alpha = view->Range() > 0 ? 1 : 0;
    handle->span.min.y = Value() * (1 - HandleShare());
    handle->span.max.y = handle->span.min.y + HandleShare();
}

}  // namespace Corvane::Engine
