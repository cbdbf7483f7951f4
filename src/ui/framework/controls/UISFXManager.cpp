/*
 * Each sound borrows a source from the front of `_free`, plays on it, and hands it back at the end
 * of the list once the clip is over. If the list is empty a new source is made, so the pool grows
 * to the largest number of sounds that overlapped and does not shrink.
 */
#include "ui/framework/controls/UISFXManager.h"

namespace Corvane::Tumbra2 {

constexpr int PrewarmedSources = 3;
constexpr float RecycleMarginSeconds = 0.1f;

void UISFXManager::Describe(Contract<UISFXManager>& contract)
{
    contract.Member("sourceTemplate", &UISFXManager::sourceTemplate)
        .Member("selected", &UISFXManager::selected)
        .Member("pressed", &UISFXManager::pressed)
        .Member("showChapter", &UISFXManager::showChapter)
        .Member("startGame", &UISFXManager::startGame)
        .Member("showDialog", &UISFXManager::showDialog)
        .Member("activateLevelLocation", &UISFXManager::activateLevelLocation)
        .Member("changePanel", &UISFXManager::changePanel);
}

void UISFXManager::OnCreate()
{
    Singleton::OnCreate();
    Prewarm(PrewarmedSources);
}

void UISFXManager::PlaySFX(UISFXType sfxType, float volume)
{
    // The order must match `UISFXType`: `Pressed` is 1 and picks `clips[1]`. A negative value
    // turns into a huge index, so the one comparison rejects it too.
    const std::array clips{&selected,   &pressed, &showChapter, &startGame, &showDialog, &activateLevelLocation,
                           &changePanel};
    if (const auto index = static_cast<std::size_t>(sfxType); index < clips.size())
        PlaySFX(*clips[index], volume);
}

void UISFXManager::PlaySFX(const std::shared_ptr<AudioClip>& clip, float volume)
{
    // Read before a source is taken, so a clip that `Require` rejects costs the pool nothing.
    const float length = Require(clip).Length();
    if (_free.empty())
        Prewarm(1);
    const Ref<AudioSource> source = _free.front();
    _free.erase(_free.begin());
    source->clip = clip;
    source->volume = volume;
    source->Play();
    SFXRecycle(source, length);
}

void UISFXManager::Prewarm(int count)
{
    for (int i = 0; i < count; ++i)
        _free.emplace_back(Require(sourceTemplate).Instantiate(&Object()).Get<AudioSource>());
}

/// In game time: while the game is paused the pool grows instead.
Task<> UISFXManager::SFXRecycle(Ref<AudioSource> source, float duration)
{
    // A clip of 0.5 seconds holds its source for 0.6.
    co_await Wait::Seconds(duration + RecycleMarginSeconds);
    source->Stop();
    _free.push_back(source);
}

}  // namespace Corvane::Tumbra2
