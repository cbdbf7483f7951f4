/*
 * Routes each request for an effect to the pool of its kind and takes the copies back after a
 * delay. One table ties the enum values, their names and the pools together, and the contracts,
 * the setup and the lookup all walk it. Copies that are out are listed with their pools, so that a
 * new life can return them early.
 */
#include "gameplay/effects/VFXManager.h"

#include "engine/render/particles/ParticleSystem.h"
#include "framework/LifeEvents.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Tumbra2 {
namespace {

using VFXType = VFXManager::VFXType;

constexpr int PrewarmCount = 5;
// Added to the pool's own time: a duration of 2 brings the copy back after 2.1 seconds.
constexpr float ReturnMarginSeconds = 0.1f;

struct Kind {
    VFXType type;
    std::string_view name;
    ParticlePool VFXManager::* pool;
};

// The order differs from the enum's, so rows are found by type and not by index. A pool without a
// row would get no parent and no prewarmed copies, and SpawnVFX would throw for its type.
constexpr Kind Kinds[] = {
    {VFXType::waterEnterRipple, "waterEnterRipple", &VFXManager::waterEnterRipple},
    {VFXType::SpawnPlayerParticle, "SpawnPlayerParticle", &VFXManager::SpawnPlayerParticle},
    {VFXType::DestroyParticle, "DestroyParticle", &VFXManager::DestroyParticle},
    {VFXType::SwitchBall, "SwitchBall", &VFXManager::SwitchBall},
    {VFXType::AppendBall, "AppendBall", &VFXManager::AppendBall},
    {VFXType::AppendBallSpawn, "AppendBallSpawn", &VFXManager::AppendBallSpawn},
    {VFXType::LifeExplosion, "LifeExplosion", &VFXManager::LifeExplosion},
    {VFXType::DurabilityExplosion, "DurabilityExplosion", &VFXManager::DurabilityExplosion},
    {VFXType::ScoreExplosion, "ScoreExplosion", &VFXManager::ScoreExplosion},
    {VFXType::ElectricExplosion, "ElectricExplosion", &VFXManager::ElectricExplosion},
    {VFXType::FrozeExplosion, "FrozeExplosion", &VFXManager::FrozeExplosion},
    {VFXType::GlowExplosion, "GlowExplosion", &VFXManager::GlowExplosion},
    {VFXType::GlowBlueExplosion, "GlowBlueExplosion", &VFXManager::GlowBlueExplosion},
    {VFXType::CollectionExplosion, "CollectionExplosion", &VFXManager::CollectionExplosion},
    {VFXType::TransportStart, "TransportStart", &VFXManager::TransportStart},
    {VFXType::TransportEnd, "TransportEnd", &VFXManager::TransportEnd},
    {VFXType::ExplosionParticle, "ExplosionParticle", &VFXManager::ExplosionParticle},
};

// The name must not be empty. It turns waterEnterRipple into WaterEnterRipple and leaves names
// with a capital as they are.
std::string Capitalized(std::string_view name)
{
    return static_cast<char>(std::toupper(name.front())) + std::string(name.substr(1));
}

}  // namespace

void Describe(EnumContract<VFXType>& contract)
{
    for (const Kind& kind : Kinds)
        contract.Value(kind.name, kind.type);
}

void VFXManager::Describe(Contract<VFXManager>& contract)
{
    for (const Kind& kind : Kinds)
        contract.Member(kind.name, kind.pool);
}

void VFXManager::OnCreate()
{
    Singleton::OnCreate();
    // An object that is not the singleton's instance must not take over the services.
    if (IsInstance()) {
        Service<WaterEffects>::Provide(this);
        Service<CollectionEffects>::Provide(this);
    }
}

void VFXManager::Start()
{
    Service<LifeEvents>::Get().onLifeStart.Add(this, &VFXManager::OnLifeStart, "OnLifeStart");
    // Each pool gets a child object of its own to hold its copies.
    for (const Kind& kind : Kinds)
        (this->*kind.pool).Init(SceneObject::Create(Capitalized(kind.name), &Object()), PrewarmCount);
}

void VFXManager::SpawnVFX(VFXType vfxType, Vector3 position, Quaternion rotation, Vector3 scale)
{
    const Kind* kind = std::ranges::find(Kinds, vfxType, &Kind::type);
    if (kind == std::end(Kinds))
        throw OutOfRangeError("vfxType", vfxType);
    (this->*kind->pool).SpawnParticle(position, rotation, scale);
}

void VFXManager::SpawnWaterEnterRipple(const Pose& pose, Vector3 scale)
{
    waterEnterRipple.SpawnParticle(pose.position, pose.rotation, scale);
}

void VFXManager::SpawnCollectionExplosion(const Pose& pose, Vector3 scale)
{
    CollectionExplosion.SpawnParticle(pose.position, pose.rotation, scale);
}

void VFXManager::StartRecycleTimer(ParticlePool& pool, ParticleSystem& particles)
{
    StartRoutine(RecycleTimer({&pool, particles}));
}

Task<> VFXManager::RecycleTimer(RecyclePair pair)
{
    // Listed before the wait, so that OnLifeStart can find the copy while its timer runs.
    _recyclePairs.push_back(pair);
    co_await Wait::Seconds(pair.pool->recycleDuration + ReturnMarginSeconds);
    pair.Recycle();
    std::erase(_recyclePairs, pair);
}

void VFXManager::OnLifeStart(bool)
{
    // The timers go first, or an old one could return a copy a second time and queue it twice.
    StopAllRoutines();
    // The list is emptied before the walk, which then works on the old contents.
    for (const RecyclePair& pair : std::exchange(_recyclePairs, {}))
        pair.Recycle();
}

}  // namespace Corvane::Tumbra2
