#pragma once

#include "engine/audio/AudioSource.h"

namespace Corvane::Engine {

class SoundDevice;
class Voice;

/// While it lives, the current stage's sources are heard, except while the host is paused. Without a sound card it logs
/// one line and does nothing.
class AudioOutput final : public Mortal {
public:
    enum class Target { SoundCard, Memory };
    static constexpr int MemorySampleRate = 44100;

    explicit AudioOutput(Target target = Target::SoundCard);
    ~AudioOutput() override;

    /// For `Target::Memory`: the next so many frames of the mix, each a left and a right sample.
    std::vector<float> Render(int frames);

private:
    friend class AudioSource;

    /// One playing of a clip by a source. It has a voice only while it can be heard.
    struct Take {
        Ref<AudioSource> source;
        int number = 0;
        std::unique_ptr<Voice> voice;
    };

    void Follow(AudioSource& source);
    void PauseAll(bool paused);
    void Update();
    /// Answers whether the take goes on.
    bool UpdateTake(Take& take, const Pose& worldToListener);

    std::unique_ptr<SoundDevice> _device;
    std::vector<Take> _takes;
    bool _isAppPaused = false;
};

}  // namespace Corvane::Engine
