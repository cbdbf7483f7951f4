#pragma once

#include "engine/audio/output/SoundDevice.h"
#include "engine/audio/output/VorbisReader.h"
#include "engine/core/Math.h"

#include <deque>

namespace Corvane::Engine {

/// A clip that the device is playing.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        std::optional<Vector3> place;  ///< In the listener's space; none for a flat sound.
        bool loop = false;
        bool isPaused = false;
    };

    /// Silent until its first update.
    Voice(SoundDevice& device, std::shared_ptr<AudioClip> clip, float startSeconds);
    Voice(const Voice&) = delete;
    ~Voice();

    void Update(const Settings& settings);
    bool HasEnded() const { return _hasEnded; }

private:
    int Query(int property) const;
    void FeedStream(bool loop);

    SoundDevice& _device;
    std::shared_ptr<AudioClip> _clip;
    unsigned _id = 0;
    bool _hasEnded = false;

    std::optional<VorbisReader> _stream;
    std::deque<SampleBuffer> _queued;
};

}  // namespace Corvane::Engine
