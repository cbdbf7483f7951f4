/*
 * Plays one-shot sounds on audio sources taken from two pools, and starts a routine for each sound
 * that returns its source later. While a source is out, the routine lists it as playing, and that
 * list is what pause, resume and a new life act on. Start must run before the first sound, since
 * it makes the objects that hold the sources.
 */
#include "gameplay/sound/SFXManager.h"

#include "framework/LifeEvents.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int PrewarmCount = 5;
constexpr float ReturnMarginSeconds = 0.1f;

}  // namespace

void SFXManager::Describe(Contract<SFXManager>& contract)
{
    contract.Member("audioGroup2D", &SFXManager::audioGroup2D)
        .Member("audioGroup3D", &SFXManager::audioGroup3D)
        .Member("template2D", &SFXManager::template2D)
        .Member("template3D", &SFXManager::template3D);
}

void SFXManager::OnCreate()
{
    // The base goes first, as IsInstance depends on its result. A manager that is not the instance
    // must not take over the service.
    Singleton::OnCreate();
    if (IsInstance())
        Service<SoundEffects>::Provide(this);
}

void SFXManager::Start()
{
    // Both holders must exist before Prewarm, because CreateNewItem puts the new sources under
    // them.
    _audio2D = SceneObject::Create("Audio2D", &Object());
    _audio3D = SceneObject::Create("Audio3D", &Object());
    Prewarm(PrewarmCount);

    LifeEvents& level = Service<LifeEvents>::Get();
    level.onLifeStart.Add(this, &SFXManager::OnLifeStart, "OnLifeStart");
    level.onPauseGame.Add(this, &SFXManager::OnPause, "OnPause");
    level.onResumeGame.Add(this, &SFXManager::OnResume, "OnResume");
}

void SFXManager::PlaySFX(const SFXPlayParams& request)
{
    if (!request.clip)
        return Log::Error("Clip is Null!");

    std::deque<Ref<AudioSource>>& idle = Recycled(request.is3DAudio);
    // The new source goes into this same empty queue, so front() has something to return.
    if (idle.empty())
        CreateNewItem(request.is3DAudio);
    const Ref<AudioSource> source = idle.front();
    idle.pop_front();

    if (request.is3DAudio) {
        source->maxDistance = request.maxDistance;
        source->GetTransform().SetPosition(request.pos);
    }
    source->clip = request.clip;
    source->pitch = request.pitch;
    source->volume = request.volume;
    // Sources lie disabled in their pool, so this one is enabled before it is played.
    source->SetEnabled(true);
    source->Play();
    StartRoutine(SFXRecycle(source, request.is3DAudio, request.clip->Length()));
}

void SFXManager::Prewarm(int count)
{
    for (int i = 0; i < count; ++i) {
        CreateNewItem(false);
        CreateNewItem(true);
    }
}

void SFXManager::CreateNewItem(bool is3DAudio)
{
    SceneObject& holder = is3DAudio ? *_audio3D : *_audio2D;
    AudioSource& source = Require(is3DAudio ? template3D : template2D).Instantiate(&holder).Get<AudioSource>();
    source.group = is3DAudio ? audioGroup3D : audioGroup2D;
    source.SetEnabled(false);
    Recycled(is3DAudio).push_back(source);
}

Task<> SFXManager::SFXRecycle(Ref<AudioSource> source, bool is3DAudio, float duration)
{
    _playing.push_back(source);
    // A clip of 1.5 seconds gives its source back after 1.6.
    co_await Wait::Seconds(duration + ReturnMarginSeconds);
    // If a new life has emptied the list in the meantime, this removes nothing, and the source
    // still goes back to its pool below.
    std::erase(_playing, source);
    source->SetEnabled(false);
    Recycled(is3DAudio).push_back(source);
}

void SFXManager::OnLifeStart(bool)
{
    // The list is emptied as well as stopped; otherwise a later resume would play these sounds
    // again. Their sources are not returned here, since each one's routine is still waiting to do
    // so.
    for (const Ref<AudioSource>& source : std::exchange(_playing, {}))
        source->Stop();
}

void SFXManager::OnPause()
{
    for (const Ref<AudioSource>& source : _playing)
        source->Pause();
}

void SFXManager::OnResume()
{
    for (const Ref<AudioSource>& source : _playing)
        source->Play();
}

}  // namespace Corvane::Tumbra2
