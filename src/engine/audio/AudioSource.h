#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// Plays a clip, flat or from where its object is. The fields may be changed at any time, and are heard at the end of
/// the frame. It keeps time on the stage's unscaled clock, so the game runs the same with a sound card and without.
/// Disabling it stops it.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;  ///< Changing it stops the source.
    MixerGroup group = MixerGroup::Master;
    float volume = 1;  ///< 0..1.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool isPositional = false;
    float minDistance = 1;   ///< Metres. Full volume up to here, then falling in a straight line...
    float maxDistance = 30;  ///< ...to silence here.

    static void Describe(Contract<AudioSource>& contract);

    /// From where it was paused, or else from the beginning. Does nothing while disabled or without a clip.
    void Play();
    void Pause();
    void Stop();

    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

private:
    friend class AudioOutput;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    State _state = State::Stopped;
    std::shared_ptr<AudioClip> _playedClip;
    double _position = 0;
    std::int64_t _startFrame = 0;
    int _take = 0;  ///< Counts the starts and stops, by which the output knows that what it plays is over.
};

}  // namespace Corvane::Engine
