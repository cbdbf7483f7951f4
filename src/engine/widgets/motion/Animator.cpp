/*
 * Plays keyed curves on scene objects as a small state machine. An update first follows a
 * parameter that is true, then sees whether the state has ended, and otherwise moves the clock on
 * and writes the sampled values. Playing a state sets the shared clock to zero and applies its
 * tracks at once, so the old pose does not linger for a frame.
 */
#include "engine/widgets/motion/Animator.h"

#include "engine/widgets/layout/Canvas.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

// The curve needs at least one key, and its keys must be in order of time. Outside the keys the
// nearest value holds.
float Sample(const Curve& curve, Ease ease, float time)
{
    const auto next = std::ranges::upper_bound(curve.keys, time, {}, &Curve::Key::time);
    if (next == curve.keys.begin())
        return next->value;
    const Curve::Key& last = next[-1];
    if (next == curve.keys.end())
        return last.value;
    // Here last.time <= time < next->time, so two keys at one time never make an empty span. Back
    // passes 1 on its way: halfway from 0 to 10 it gives 10.875, which a clamped blend would cut
    // to 10.
    return LerpUnclamped(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

void AnimationTrack::Describe(Contract<AnimationTrack>& contract)
{
    contract.Member("on", &AnimationTrack::on)
        .Member("ease", &AnimationTrack::ease)
        .Member("delay", &AnimationTrack::delay)
        .Member("alpha", &AnimationTrack::alpha)
        .Member("x", &AnimationTrack::x)
        .Member("y", &AnimationTrack::y)
        .Member("scale", &AnimationTrack::scale)
        .Member("rotation", &AnimationTrack::rotation);
}

float AnimationTrack::Length() const
{
    float length = 0;
    // A delay counts only for a track that has keys: with a delay of 0.5 and last keys at 1 and 2
    // the length is 2.5.
    for (const Curve* curve : {&alpha, &x, &y, &scale, &rotation})
        if (!curve->keys.empty())
            length = std::max(length, delay + curve->keys.back().time);
    return length;
}

void AnimationTrack::Apply(SceneObject& object, float time) const
{
    const auto value = [&](const Curve& curve) { return Sample(curve, ease, time - delay); };
    // An empty curve leaves its property alone, so other code or another track may own it.
    if (!alpha.keys.empty())
        object.FindOrAdd<AlphaGroup>().alpha = value(alpha);
    if (!x.keys.empty())
        Rect::Of(object).offset.x = value(x);
    if (!y.keys.empty())
        Rect::Of(object).offset.y = value(y);
    if (!scale.keys.empty())
        object.transform.SetLocalScale(Vector3(value(scale)));
    if (!rotation.keys.empty())
        object.transform.SetLocalRotation(AngleAxis(value(rotation), Axis::Forward));
}

void AnimationState::Describe(Contract<AnimationState>& contract)
{
    contract.Member("tracks", &AnimationState::tracks)
        .Member("loop", &AnimationState::loop)
        .Member("next", &AnimationState::next)
        .Member("when", &AnimationState::when);
}

float AnimationState::Length() const
{
    float length = 0;
    for (const AnimationTrack& track : tracks)
        length = std::max(length, track.Length());
    return length;
}

void Animator::Describe(Contract<Animator>& contract)
{
    contract.Member("states", &Animator::states).Member("speed", &Animator::speed).Action("Play", &Animator::Play);
}

void Animator::Play(const std::string& state)
{
    // Throws before anything changes, so an unknown name leaves the current state running.
    Find(state);
    _state = state;
    _time = 0;
    Apply();
}

void Animator::SetBool(const std::string& parameter, bool value)
{
    if (value)
        _trueParameters.insert(parameter);
    else
        _trueParameters.erase(parameter);
}

const std::string& Animator::CurrentState() const
{
    if (states.empty())
        throw DataError("The animator has no states");
    return _state ? *_state : states.begin()->first;
}

const AnimationState& Animator::Find(const std::string& state) const
{
    if (const AnimationState* found = states.Find(state))
        return *found;
    throw DataError("The animator of '{}' has no state '{}'", Object().Path(), state);
}

void Animator::OnDisable()
{
    // When the behaviour alone is disabled, state, time and parameters stay, and enabling it shows
    // the same pose again.
    if (Object().IsActive())
        return;
    _state.reset();
    _time = 0;
    _trueParameters.clear();
}

void Animator::Update()
{
    const AnimationState& state = Find(CurrentState());
    // The first true parameter in authored order wins. It stays true after the change, so the
    // target's own conditions see it too.
    for (const auto& [parameter, target] : state.when)
        if (_trueParameters.contains(parameter))
            return Play(target);

    const float length = state.Length();
    // The end is noticed one update late, so that the last keys are shown: with a length of 1, a
    // step from 0.98 to 1.01 is still applied, and the next update moves on.
    if (_time >= length && !state.loop) {  // It lets go of what it moved, so that code can take over.
        if (!state.next.empty())
            Play(state.next);
        return;
    }
    _time += Time::UnscaledDeltaTime() * speed;
    // A loop made of constants has no length to wrap by.
    if (state.loop && length > 0)
        _time = Repeat(_time, length);
    Apply();
}

void Animator::Apply()
{
    for (const AnimationTrack& track : Find(CurrentState()).tracks)
        track.Apply(track.on ? *track.on : Object(), _time);
}

}  // namespace Corvane::Engine
