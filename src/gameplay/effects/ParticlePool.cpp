/*
 * Lends out copies of an effect from a queue: spawning takes the front one, places and plays it,
 * and starts a timer at the manager, which later hands it back to the end of the queue.
 */
#include "gameplay/effects/ParticlePool.h"

#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/effects/VFXManager.h"

namespace Corvane::Tumbra2 {

void ParticlePool::Describe(Contract<ParticlePool>& contract)
{
    contract.Member("effect", &ParticlePool::effect).Member("recycleDuration", &ParticlePool::recycleDuration);
}

void ParticlePool::Init(SceneObject& parent, int preWarmCount)
{
    _parent = parent;
    for (int i = 0; i < preWarmCount; ++i)
        CreateNewItem();
}

void ParticlePool::SpawnParticle(Vector3 position, Quaternion rotation, Vector3 scale)
{
    if (_recycled.empty())
        CreateNewItem();
    ParticleSystem& particles = *_recycled.front();
    // Out of the queue while it plays, so it cannot be lent twice.
    _recycled.pop_front();

    Transform& place = particles.GetTransform();
    place.SetPose({position, rotation});
    place.SetLocalScale(scale);
    // The copy jumps here from where it last played, and that jump must not be blended.
    place.SkipBlend();
    particles.Object().SetActive(true);
    particles.Play();
    VFXManager::Instance()->StartRecycleTimer(*this, particles);
}

void ParticlePool::RecycleParticle(ParticleSystem& particles)
{
    particles.Stop();
    particles.Object().SetActive(false);
    _recycled.push_back(particles);
}

void ParticlePool::CreateNewItem()
{
    // Going through the return path leaves a new copy stopped, inactive and queued.
    RecycleParticle(Require(effect).Instantiate(&*_parent).Get<ParticleSystem>());
}

}  // namespace Corvane::Tumbra2
