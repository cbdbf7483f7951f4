#pragma once

#include "engine/scene/Template.h"
#include "framework/Namespaces.h"

#include <deque>

namespace Corvane::Engine {
class ParticleSystem;
}

namespace Corvane::Tumbra2 {

/// The copies of one effect. It lends the one that has been idle longest, and grows when none is.
class ParticlePool {
public:
    std::shared_ptr<Template> effect;  ///< Its topmost object has a particle system.
    float recycleDuration = 2;         ///< Seconds that an effect stays out.

    static void Describe(Contract<ParticlePool>& contract);

    void Init(SceneObject& parent, int preWarmCount);
    void SpawnParticle(Vector3 position, Quaternion rotation, Vector3 scale);
    void RecycleParticle(ParticleSystem& particles);

private:
    void CreateNewItem();

    std::deque<Ref<ParticleSystem>> _recycled;
    Ref<SceneObject> _parent;
};

}  // namespace Corvane::Tumbra2
