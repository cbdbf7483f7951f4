/*
 * Turns an emitter record into the settings of a particle system on a child object. Applying the
 * record places the child, fills the material, and then stops the system, writes its settings and
 * starts it again if the record asks for that. Separately, a callback in the loader's update list
 * moves the child with the camera while the record says so. That callback is added at
 * initialisation and taken out when the item is destroyed.
 */
#include "level/components/ParticleEmitter.h"

#include "engine/render/particles/ParticleSystem.h"
#include "level/Services.h"
#include "level/loader/TMSXLoader.h"
#include "level/maps/CustomMapAssetManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

constexpr int MaxParticles = 3000;
constexpr int MaxTextureSize = 8192;
constexpr float NoiseScrollSpeed = 0.5f;

RandomRange Between(Float2 range)
{
    return {range.x, range.y};
}

void SetEmission(ParticleSystem& system, const ParticleEmitterData& data)
{
    system.duration = data.duration;
    system.loop = data.loop;
    system.playOnEnable = data.autoStart;
    system.maxParticles = MaxParticles;
    // One burst at time 0. The counts lose their fractions before the range is made, so 2.7 to 5.9
    // becomes 2 to 5.
    system.bursts = {{0, Between(glm::trunc(Vector2(data.burstCount)))}};
    system.rate = Between(data.spawnRate);
    system.shape = EmitterShape::Box;
    system.boxSize = data.spawnBoxSize;
}

void SetFlight(ParticleSystem& system, const ParticleEmitterData& data)
{
    system.isLocal = data.simulationInLocal;
    system.lifetime = Between(data.life);
    system.speed = Between(data.velocity);
    system.rotation = Between(data.startRotation);
    system.spin = Between(data.angularVelocity);
    system.gravity = data.gravity;
    system.noiseStrength = data.turbulenceIntensity;
    system.noiseFrequency = data.turbulenceFrequency;
    system.noiseScrollSpeed = NoiseScrollSpeed;
}

void SetLook(ParticleSystem& system, const ParticleEmitterData& data)
{
    system.size = Between(data.size);
    system.tilesX = data.animationTilesX;
    system.tilesY = data.animationTilesY;

    // Sorts a copy, because the record is const here and keeps its own order. Nodes at 0.8, 0 and
    // 0.3 give keys at 0, 0.3 and 0.8; nodes with equal times stay in the record's order.
    std::vector<ParticleEmitterTimeNode> nodes = data.timeNodes;
    std::ranges::stable_sort(nodes, {}, &ParticleEmitterTimeNode::time);
    system.sizeOverLife = {};
    system.colorOverLife = {};
    for (const ParticleEmitterTimeNode& node : nodes) {
        system.sizeOverLife.keys.push_back({node.time, node.size});
        system.colorOverLife.keys.push_back({node.time, node.color});
    }
}

}  // namespace

void ParticleEmitter::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    TMSXLoader::Instance()->updateActions.Add(this, &ParticleEmitter::OnUpdate);
}

void ParticleEmitter::GetNeededComponents()
{
    particleSystem = EnsureChild(particleSystemGo, "ParticleEmitter").FindOrAdd<ParticleSystem>();
}

void ParticleEmitter::ApplyData()
{
    GetNeededComponents();
    ApplyToParticleSystem();
}

void ParticleEmitter::OnItemDestroy(bool)
{
    TMSXLoader::Instance()->updateActions.Remove(this);
}

void ParticleEmitter::ApplyToParticleSystem()
{
    particleSystemGo->SetActive(true);
    data.transformOffset.ApplyToTransform(particleSystemGo->transform, true);
    // Made once and then kept, so later applies change the texture and blend mode of the same
    // material.
    if (!material)
        material = std::make_shared<Material>("Shader Graphs/CorvaneParticle");
    material->SetTexture(
        "_Albedo", CustomMapAssetManager::Instance()->GetTexture(data.textureShortPath, MaxTextureSize, false, false));
    material->SetFloat("_BlendMode", static_cast<float>(data.blendMode));
    SetToVFX();
}

void ParticleEmitter::SetToVFX()
{
    // Stopping first clears particles born under the old settings, so that none live on among the
    // new ones. A system without `autoStart` therefore stays stopped after an apply, even if it
    // was playing before.
    Stop();
    SetEmission(*particleSystem, data);
    SetFlight(*particleSystem, data);
    SetLook(*particleSystem, data);
    particleSystem->material = material;
    if (data.autoStart)
        Play();
}

void ParticleEmitter::Refresh()
{
    ApplyToParticleSystem();
    // Plays whatever `autoStart` says; that is the difference from a plain apply.
    Play();
}

void ParticleEmitter::Play()
{
    particleSystem->Play();
}

void ParticleEmitter::Pause()
{
    particleSystem->Pause();
}

void ParticleEmitter::Stop()
{
    particleSystem->StopAndClear();
}

void ParticleEmitter::OnUpdate()
{
    // Frames pass between the item's initialisation and the making of the object.
    if (!data.followCamera || !particleSystemGo)
        return;
    // Works on a copy, so the camera's position is added to the record's offset afresh in each
    // update and never piles up. With an offset of (0, 5, 0) and the camera at (10, 2, 0), the
    // place is (10, 7, 0).
    Trans place = data.transformOffset;
    place.pos = Vector3(place.pos) + Service<CameraPosition>::Get().VirtualCameraPosition();
    place.ApplyToTransform(particleSystemGo->transform, true);
}

}  // namespace Corvane::Tumbra2
