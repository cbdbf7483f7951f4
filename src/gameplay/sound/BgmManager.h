#pragma once

#include "gameplay/sound/CrossfadePlayer.h"

namespace Corvane::Tumbra2 {

/// Plays the music.
class BgmManager final : public CrossfadePlayer<BgmManager> {
public:
    static constexpr float FadeRate = 0.5f;

    std::shared_ptr<AudioClip> emptyClip;

    static void Describe(Contract<BgmManager>& contract);

    /// Asked for its current clip it plays on, so a restarted level keeps its music running.
    void PlayBGM(std::shared_ptr<AudioClip> clip, float volume) override;
    void PlayEmptyBGM() { PlayBGM(emptyClip, 1); }
};

/// Plays the ambience: wind, rain, birds.
class BgmSfxManager final : public CrossfadePlayer<BgmSfxManager> {
public:
    static constexpr float FadeRate = 0.3f;

    static void Describe(Contract<BgmSfxManager>& contract) { contract.Base<CrossfadePlayer>(); }
};

/// Asks for its scene's music and ambience.
class PlayBgm final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    std::shared_ptr<AudioClip> sfxClip;
    float sfxVolume = 1;

    static void Describe(Contract<PlayBgm>& contract);

private:
    void Start() override;
};

}  // namespace Corvane::Tumbra2
