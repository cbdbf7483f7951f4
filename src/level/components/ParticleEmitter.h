#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/ParticleEmitterData.h"

namespace Corvane::Engine {
class Material;
class ParticleSystem;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// Snow, dust or sparks, described wholly by a record. Resets leave it running.
class ParticleEmitter final : public ItemComponentOf<SceneObjectComponentType::ParticleEmitter, ParticleEmitterData> {
public:
    Ref<SceneObject> particleSystemGo;
    Ref<ParticleSystem> particleSystem;
    std::shared_ptr<Material> material;

    void Init(Item& baseItem) override;
    void GetNeededComponents() override;
    void ApplyData() override;
    void OnItemDestroy(bool isRuntimeInstance) override;

    void ApplyToParticleSystem();
    /// Applies the record again, and plays.
    void Refresh();
    void Play();
    void Pause();
    /// Clears the living particles too.
    void Stop();

private:
    void SetToVFX();
    void OnUpdate();
};

}  // namespace Corvane::Tumbra2
