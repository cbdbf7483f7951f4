#pragma once

#include "engine/audio/AudioClip.h"

#include <map>

namespace Corvane::Engine {

class VorbisReader;

/// Decoded samples that the device holds.
class SampleBuffer {
public:
    SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    ~SampleBuffer();

    /// False when the reader had nothing left.
    bool Fill(VorbisReader& reader, float seconds);
    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

/// The open device. There is one at a time, and it outlives its voices.
class SoundDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<SoundDevice> OpenSoundCard();
    static std::unique_ptr<SoundDevice> OpenMemory(int sampleRate);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    bool HasFreeVoice() const;
    /// The whole clip, decoded once for as long as it lives.
    const SampleBuffer& Decoded(const std::shared_ptr<AudioClip>& clip);
    std::vector<float> Render(int frames);

private:
    friend class Voice;

    SoundDevice() = default;

    std::map<std::weak_ptr<AudioClip>, SampleBuffer, std::owner_less<>> _decoded;
    int _voices = 0;
};

}  // namespace Corvane::Engine
