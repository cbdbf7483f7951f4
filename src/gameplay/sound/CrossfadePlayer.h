#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Curve.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

struct BgmQueueItem {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool playingInA = true;
};

/// Plays one track after another, across scenes, fading between two sources on unscaled time. A request never
/// interrupts a fade: it waits, and only the latest is heard. `Player::FadeRate` is in fades a second.
template <class Player>
class CrossfadePlayer : public SingletonNotDestroy<Player> {
public:
    Ref<AudioSource> audioSourceA;
    Ref<AudioSource> audioSourceB;
    Curve fadeRemap = Curve::Linear(0, 0, 1, 1);

    std::optional<BgmQueueItem> currentPlaying;  ///< Stays after a fade-out.
    std::optional<BgmQueueItem> currentWaiting;
    bool isFading = false;

    static void Describe(Contract<CrossfadePlayer>& contract);

    /// No clip fades the current track out.
    virtual void PlayBGM(std::shared_ptr<AudioClip> clip, float volume);
    /// At once, without a fade.
    void PlayBGMDirectly(std::shared_ptr<AudioClip> clip, float volume);
    void StopBGM();
    void AddToQueue(BgmQueueItem item) { currentWaiting = std::move(item); }
    void SwitchBGM(BgmQueueItem item);

    // These need a current track.
    void PauseBGM() { CurrentSource().Pause(); }
    void SetVolume(float volume) { CurrentSource().volume = volume; }
    void RestartCurrentBGM();

private:
    void LateUpdate() override;
    Task<> FadeInAudioSource(BgmQueueItem item);
    Task<> FadeOut();

    Ref<AudioSource> Source(bool isA) const { return isA ? audioSourceA : audioSourceB; }
    AudioSource& CurrentSource() const { return *Source(Require(currentPlaying).playingInA); }
};

}  // namespace Corvane::Tumbra2
