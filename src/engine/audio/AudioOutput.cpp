/*
 * Makes the stage's sources audible by copying their state to voices at each late update. A source
 * that starts calls Follow, which records a take; Update then gives the take a voice while it can
 * be heard and drops it once it is over. The sources keep their own time, so a voice can be taken
 * away and replaced later without the sound losing its place.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/output/Voice.h"
#include "engine/core/Service.h"
#include "engine/host/Host.h"
#include "engine/scene/Stage.h"

namespace Corvane::Engine {
namespace {

float RollOff(const AudioSource& source, float distance)
{
    // Tested first, so that InverseLerp is reached only with minDistance below maxDistance and
    // never has an empty range.
    if (distance >= source.maxDistance)
        return 0;
    // With the default range of 1 to 30 metres, a distance of 15.5 gives 0.5.
    return distance <= source.minDistance ? 1 : InverseLerp(source.maxDistance, source.minDistance, distance);
}

}  // namespace

AudioOutput::AudioOutput(Target target)
    : _device(target == Target::Memory ? SoundDevice::OpenMemory(MemorySampleRate) : SoundDevice::OpenSoundCard())
{
    if (!_device) {
        Log::Warning("There is no sound card; the game plays in silence.");
        // Nothing has been subscribed yet, so Update, which uses _device without a test, is not
        // called by the stage or the host.
        return;
    }
    Service<AudioOutput>::Provide(this);
    Stage::Current().onLateUpdate.Add(this, &AudioOutput::Update);
    if (Host* host = Host::Find())
        host->onPause.Add(this, &AudioOutput::PauseAll);
}

AudioOutput::~AudioOutput() = default;

std::vector<float> AudioOutput::Render(int frames)
{
    return Require(_device).Render(frames);
}

void AudioOutput::Follow(AudioSource& source)
{
    // The number is a copy: a later Stop, or a Play that starts afresh, raises the source's own
    // and so ends this take.
    _takes.push_back({source, source._take});
}

void AudioOutput::PauseAll(bool paused)
{
    _isAppPaused = paused;
    Update();  // At once: a paused app runs no frames.
}

void AudioOutput::Update()
{
    const Pose worldToListener = Inverse(AudioListener::CurrentPose());
    for (Take& take : _takes) {
        bool goesOn = false;
        Guard("a sound", [&] { goesOn = UpdateTake(take, worldToListener); });
        // Only emptied here, because erasing would upset the loop; the erase below removes entries
        // without a source.
        if (!goesOn)
            take = {};
    }
    std::erase_if(_takes, [](const Take& take) { return !take.source; });
}

bool AudioOutput::UpdateTake(Take& take, const Pose& worldToListener)
{
    const AudioSource* source = take.source.Get();
    // The number is compared before _playedClip is used. Stop clears that pointer and raises _take
    // together, so an equal number means that the clip is still there.
    if (!source || source->_take != take.number || source->_playedClip->Length() == 0)
        return false;

    const Vector3 place = source->isPositional ? worldToListener * source->GetTransform().Position() : Vector3();
    const float rollOff = source->isPositional ? RollOff(*source, glm::length(place)) : 1;
    // Out of range, the voice is given back for others to use. Once the source is near again, or a
    // voice becomes free, a new one starts at the source's current position.
    if (rollOff == 0)
        take.voice.reset();
    else if (!take.voice && source->IsPlaying() && _device->HasFreeVoice())
        take.voice = std::make_unique<Voice>(*_device, source->_playedClip, source->Position());
    if (!take.voice)
        return source->_state != AudioSource::State::Stopped;

    take.voice->Update({.gain = Clamp01(source->volume) * rollOff * AudioMixer::Gain(source->group),
                        .pitch = source->pitch,
                        .place = source->isPositional ? std::optional(place) : std::nullopt,
                        .loop = source->loop,
                        .isPaused = _isAppPaused || source->_state == AudioSource::State::Paused});
    // The voice decides here, not the source's state, so a source that has just reached its end is
    // still heard to the last sample.
    return !take.voice->HasEnded();
}

}  // namespace Corvane::Engine
