/*
 * Tracks what a sound is doing on the game's clock, whether or not there is an output. Play begins
 * a take and tells AudioOutput of it, Update moves the position on and wraps or ends it, and Stop
 * clears everything. AudioOutput reads these private fields, and _take tells it when a take it
 * holds is out of date.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Service.h"

#include <cmath>

namespace Corvane::Engine {

void AudioSource::Describe(Contract<AudioSource>& contract)
{
    contract.Member("clip", &AudioSource::clip)
        .Member("group", &AudioSource::group)
        .Member("volume", &AudioSource::volume)
        .Member("pitch", &AudioSource::pitch)
        .Member("loop", &AudioSource::loop)
        .Member("playOnEnable", &AudioSource::playOnEnable)
        .Member("isPositional", &AudioSource::isPositional)
        .Member("minDistance", &AudioSource::minDistance)
        .Member("maxDistance", &AudioSource::maxDistance)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::Play()
{
    if (!clip || !IsEnabled() || !Object().IsActive())
        return;
    // Only a pause of the same clip is resumed with its position and take. Play on a source that
    // is already playing starts it again from 0.
    if (_state != State::Paused || clip != _playedClip) {
        // Comes before the other steps, since it clears _playedClip and raises the number that
        // Follow records.
        Stop();
        _playedClip = clip;
        if (AudioOutput* output = Service<AudioOutput>::Find())
            output->Follow(*this);
    }
    _state = State::Playing;
    _startFrame = Time::FrameCount();
}

void AudioSource::Pause()
{
    if (IsPlaying())
        _state = State::Paused;
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _playedClip = nullptr;
    _position = 0;
    ++_take;
}

bool AudioSource::IsPlaying() const
{
    return _state == State::Playing && clip == _playedClip;
}

float AudioSource::Position() const
{
    return static_cast<float>(_position);
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::Update()
{
    // After this, a playing source has a clip that is not null and is the one it began with, so
    // its length can be read below.
    if (_playedClip && clip != _playedClip)
        Stop();
    // A sound begins at the end of the frame that asked for it.
    if (_state != State::Playing || _startFrame == Time::FrameCount())
        return;

    // A negative pitch counts as 0: the position stands still and never runs backwards.
    _position += Time::UnscaledDeltaTime() * std::max(pitch, 0.0f);
    if (_position < clip->Length())
        return;
    if (loop) {
        // The overshoot is kept: a clip of 2 seconds that has reached 2.1 goes on at 0.1. For a
        // length of 0, fmod would give NaN.
        _position = clip->Length() > 0 ? std::fmod(_position, clip->Length()) : 0;
    } else {
        // The take goes on: the sound card runs a little behind this clock, and must not lose the clip's tail.
        _state = State::Stopped;
        _position = 0;
    }
}

}  // namespace Corvane::Engine
