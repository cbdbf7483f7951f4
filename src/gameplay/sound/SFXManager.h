/*
 * Declares a sound player that lends out audio sources and takes them back, behind the
 * SoundEffects interface. The flat and positional pools are kept apart throughout, and one flag in
 * the request decides which pool, template and mixer group a sound uses.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "physics/Services.h"

#include <deque>

namespace Corvane::Tumbra2 {

/// Plays the level's one-shot sounds on two pools of sources, flat and positional, which grow as needed.
class SFXManager final : public Singleton<SFXManager>, public SoundEffects {
public:
    MixerGroup audioGroup2D = MixerGroup::FlatEffects;
    MixerGroup audioGroup3D = MixerGroup::PositionalEffects;
    std::shared_ptr<Template> template2D;
    std::shared_ptr<Template> template3D;

    static void Describe(Contract<SFXManager>& contract);

    void PlaySFX(const SFXPlayParams& request) override;

private:
    void OnCreate() override;
    void Start() override;
    void Prewarm(int count);
    void CreateNewItem(bool is3DAudio);
    // The flag travels with the source, because it must go back to the pool it came from.
    Task<> SFXRecycle(Ref<AudioSource> source, bool is3DAudio, float duration);
    void OnLifeStart(bool isRestart);
    void OnPause();
    void OnResume();

    // Returns a reference, so that callers take from and add to the pool itself.
    std::deque<Ref<AudioSource>>& Recycled(bool is3DAudio) { return is3DAudio ? _recycled3D : _recycled2D; }

    std::deque<Ref<AudioSource>> _recycled2D;
    std::deque<Ref<AudioSource>> _recycled3D;
    std::vector<Ref<AudioSource>> _playing;
    // Both are set in Start, before any source is created.
    Ref<SceneObject> _audio2D;
    Ref<SceneObject> _audio3D;
};

}  // namespace Corvane::Tumbra2
