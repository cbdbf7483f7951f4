#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

/// Plays the sounds of the user interface from a pool of sources, so that one does not cut another off.
class UISFXManager final : public Singleton<UISFXManager> {
public:
    enum class UISFXType { Selected, Pressed, ShowChapter, StartGame, ShowDialog, ActivateLevelLocation, ChangePanel };
    friend void Describe(EnumContract<UISFXType>& contract)
    {
        contract.Values(
            {"Selected", "Pressed", "ShowChapter", "StartGame", "ShowDialog", "ActivateLevelLocation", "ChangePanel"});
    }

    std::shared_ptr<Template> sourceTemplate;
    std::shared_ptr<AudioClip> selected, pressed, showChapter, startGame, showDialog, activateLevelLocation,
        changePanel;

    static void Describe(Contract<UISFXManager>& contract);

    /// A value that is no type plays nothing.
    void PlaySFX(UISFXType sfxType, float volume);
    void PlaySFX(const std::shared_ptr<AudioClip>& clip, float volume);
    void Prewarm(int count);

private:
    void OnCreate() override;
    Task<> SFXRecycle(Ref<AudioSource> source, float duration);

    std::vector<Ref<AudioSource>> _free;
};

}  // namespace Corvane::Tumbra2
