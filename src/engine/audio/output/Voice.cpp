/*
 * Plays one clip on one OpenAL source. A clip of up to 6 seconds uses the device's shared decoded
 * buffer, while a longer one is decoded in small pieces into a queue. The constructor only
 * prepares the source: Update starts it, and must be called regularly to apply settings, refill
 * the queue and notice the end.
 */
#include "engine/audio/output/Voice.h"

#include <AL/alext.h>

namespace Corvane::Engine {
namespace {

constexpr float LongestUnstreamedSeconds = 6;
constexpr float PieceSeconds = 0.125f;
constexpr std::size_t PiecesAhead = 16;  // Music plays on through a frame of up to two seconds.

}  // namespace

Voice::Voice(SoundDevice& device, std::shared_ptr<AudioClip> clip, float startSeconds)
    : _device(device), _clip(std::move(clip))
{
    alGenSources(1, &_id);
    ++_device._voices;
    // Places are given relative to the listener, as AudioOutput has already converted them.
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    if (_clip->Length() > LongestUnstreamedSeconds) {
        _stream.emplace(_clip->Bytes());
        _stream->Seek(startSeconds);
    } else {
        // The device may drop this buffer once the clip is gone; holding _clip prevents that while
        // the source uses it.
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(device.Decoded(_clip).Id()));
        alSourcef(_id, AL_SEC_OFFSET, startSeconds);
    }
}

Voice::~Voice()
{
    // The source goes first, because OpenAL does not delete a buffer that is still attached to
    // one; the queued pieces are destroyed after this body.
    alDeleteSources(1, &_id);
    --_device._voices;
}

void Voice::Update(const Settings& settings)
{
    const Vector3 place = settings.place.value_or(Vector3());
    alSource3f(_id, AL_POSITION, place.x, place.y, -place.z);  // The library is right-handed.
    // Set in both cases, because OpenAL Soft by default places mono sounds and leaves stereo ones
    // flat.
    alSourcei(_id, AL_SOURCE_SPATIALIZE_SOFT, settings.place.has_value());
    alSourcef(_id, AL_GAIN, settings.gain);
    // OpenAL refuses a negative pitch. At 0 the sound stands still, as the source's own clock
    // does.
    alSourcef(_id, AL_PITCH, std::max(settings.pitch, 0.0f));

    // Asked before feeding: a stream that has run dry counts all that it is given as played until it is started again.
    const int state = Query(AL_SOURCE_STATE);
    if (_stream) {
        if (state == AL_STOPPED) {
            // Detaching the queue must come before the pieces are deleted. The rewind then takes
            // the source out of its stopped state, so that new pieces count as not yet played.
            alSourcei(_id, AL_BUFFER, 0);
            alSourceRewind(_id);
            _queued.clear();
        }
        FeedStream(settings.loop);
    } else {
        alSourcei(_id, AL_LOOPING, settings.loop);
    }

    // A stream is over when feeding it left nothing in the queue. A short clip is over when its
    // source has stopped; one not yet started is in the initial state, so a new voice does not
    // count as ended.
    _hasEnded = _stream ? _queued.empty() : state == AL_STOPPED;
    if (settings.isPaused)
        alSourcePause(_id);
    else if (state != AL_PLAYING && !_hasEnded)
        alSourcePlay(_id);
}

int Voice::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(_id, property, &value);
    return value;
}

void Voice::FeedStream(bool loop)
{
    // OpenAL hands pieces back in the order in which they were queued, so the front of _queued is
    // the matching one. It is unqueued before it is deleted.
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(_id, 1, &piece);
        _queued.pop_front();
    }
    while (_queued.size() < PiecesAhead) {
        SampleBuffer& piece = _queued.emplace_back();
        bool isFilled = piece.Fill(*_stream, PieceSeconds);
        // At the end of a looping clip the stream goes back to the start and tries once more. If
        // that gives nothing either, the feeding ends instead of going round forever.
        if (!isFilled && loop) {
            _stream->Seek(0);
            isFilled = piece.Fill(*_stream, PieceSeconds);
        }
        if (!isFilled)
            return _queued.pop_back();
        const ALuint id = piece.Id();
        alSourceQueueBuffers(_id, 1, &id);
    }
}

}  // namespace Corvane::Engine
