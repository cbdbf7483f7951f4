/*
 * Adds to the shared crossfade a check that lets the current music run on when it is asked for
 * again, and has a scene's mark request both music and ambience as it starts.
 */
#include "gameplay/sound/BgmManager.h"

namespace Corvane::Tumbra2 {

void BgmManager::Describe(Contract<BgmManager>& contract)
{
    contract.Base<CrossfadePlayer>().Member("emptyClip", &BgmManager::emptyClip);
}

void BgmManager::PlayBGM(std::shared_ptr<AudioClip> clip, float volume)
{
    // A null clip is let through, since the base takes it as a request to fade out. Clips are
    // compared by pointer, and a new volume alone changes nothing.
    if (!clip || !currentPlaying || currentPlaying->clip != clip)
        CrossfadePlayer::PlayBGM(std::move(clip), volume);
}

void PlayBgm::Describe(Contract<PlayBgm>& contract)
{
    contract.Member("clip", &PlayBgm::clip)
        .Member("volume", &PlayBgm::volume)
        .Member("sfxClip", &PlayBgm::sfxClip)
        .Member("sfxVolume", &PlayBgm::sfxVolume);
}

void PlayBgm::Start()
{
    BgmManager::Instance()->PlayBGM(clip, volume);
    BgmSfxManager::Instance()->PlayBGM(sfxClip, sfxVolume);
}

}  // namespace Corvane::Tumbra2
