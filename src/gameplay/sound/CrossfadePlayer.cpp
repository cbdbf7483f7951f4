/*
 * Fades from one track to the next by using two audio sources in turn. A request with a clip only
 * fills the waiting slot; LateUpdate takes it from there when isFading is clear, and SwitchBGM
 * hands it to the source that the current track does not use. The fade routine then raises one
 * volume while it lowers the other, and clears the flag at its end so that the next request can
 * start.
 */
#include "gameplay/sound/CrossfadePlayer.h"

#include "gameplay/sound/BgmManager.h"

namespace Corvane::Tumbra2 {
namespace {

void StartFromBeginning(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume)
{
    source.Stop();
    source.clip = std::move(clip);
    // The volume is set before Play, so that a track meant to rise from 0 is not heard for a
    // moment at the source's old level.
    source.volume = volume;
    source.Play();
}

}  // namespace

template <class Player>
void CrossfadePlayer<Player>::Describe(Contract<CrossfadePlayer>& contract)
{
    contract.template Base<SingletonNotDestroy<Player>>()
        .Member("audioSourceA", &CrossfadePlayer::audioSourceA)
        .Member("audioSourceB", &CrossfadePlayer::audioSourceB)
        .Member("fadeRemap", &CrossfadePlayer::fadeRemap);
}

template <class Player>
void CrossfadePlayer<Player>::PlayBGM(std::shared_ptr<AudioClip> clip, float volume)
{
    if (clip)
        AddToQueue({std::move(clip), volume});
    else
        this->StartRoutine(FadeOut());
}

template <class Player>
void CrossfadePlayer<Player>::PlayBGMDirectly(std::shared_ptr<AudioClip> clip, float volume)
{
    StopBGM();
    // The flag matches the source started below, so the next switch will choose B.
    currentPlaying = {clip, volume, true};
    StartFromBeginning(*audioSourceA, clip, volume);
}

template <class Player>
void CrossfadePlayer<Player>::StopBGM()
{
    audioSourceA->Stop();
    audioSourceB->Stop();
    currentPlaying.reset();
    currentWaiting.reset();
    isFading = false;
}

template <class Player>
void CrossfadePlayer<Player>::SwitchBGM(BgmQueueItem item)
{
    // The first track goes to A; after that the sources alternate.
    item.playingInA = !currentPlaying || !currentPlaying->playingInA;
    currentPlaying = item;
    // Emptied now, or LateUpdate would start the same item again once the fade ended. The item is
    // a copy, so it outlives the slot.
    currentWaiting.reset();
    this->StartRoutine(FadeInAudioSource(item));
}

template <class Player>
void CrossfadePlayer<Player>::RestartCurrentBGM()
{
    CurrentSource().Stop();
    CurrentSource().Play();
}

template <class Player>
void CrossfadePlayer<Player>::LateUpdate()
{
    if (!isFading && currentWaiting)
        SwitchBGM(*currentWaiting);
}

template <class Player>
Task<> CrossfadePlayer<Player>::FadeInAudioSource(BgmQueueItem item)
{
    isFading = true;
    const Ref<AudioSource> rising = Source(item.playingInA);
    const Ref<AudioSource> falling = Source(!item.playingInA);
    StartFromBeginning(*rising, item.clip, 0);
    co_await Wait::NextFrame();

    // The fall begins at the level the source has now, which SetVolume may have changed since the
    // track began.
    const float oldVolume = falling->volume;
    for (float progress = 0; progress < 1;) {
        // A rate of 0.5 adds 0.5 a second, so a fade takes about two seconds. The last step may
        // overshoot 1, which is why the final volumes are set outright after the loop.
        progress += Player::FadeRate * Time::UnscaledDeltaTime();
        rising->volume = fadeRemap.Evaluate(progress * item.volume);
        falling->volume = fadeRemap.Evaluate(oldVolume * (1 - progress));
        co_await Wait::NextFrame();
    }
    rising->volume = item.volume;
    falling->volume = 0;
    falling->Stop();
    falling->clip = nullptr;
    isFading = false;
}

template <class Player>
Task<> CrossfadePlayer<Player>::FadeOut()
{
    // Without a current track there is no source to choose, and CurrentSource requires one.
    if (!currentPlaying)
        co_return;
    isFading = true;
    const Ref<AudioSource> source = CurrentSource();
    const float volume = currentPlaying->volume;
    for (float progress = 0; progress < 1;) {
        progress += Player::FadeRate * Time::UnscaledDeltaTime();
        source->volume = fadeRemap.Evaluate((1 - progress) * volume);
        co_await Wait::NextFrame();
    }
    source->volume = 0;
    source->Stop();
    isFading = false;
}

// The template's bodies are in this file, so it is instantiated here for both players. A further
// player needs its own line to link.
template class CrossfadePlayer<BgmManager>;
template class CrossfadePlayer<BgmSfxManager>;

}  // namespace Corvane::Tumbra2
