/*
 * Holds a pool for each kind of effect and a list of the copies now playing. Spawning leads to a
 * pool, which calls back here to start the timer that returns the copy.
 */
#pragma once

#include "framework/Singleton.h"
#include "gameplay/effects/ParticlePool.h"
#include "level/Services.h"
#include "physics/Services.h"

namespace Corvane::Tumbra2 {

/// Plays the level's one-shot particle effects, from a pool for each kind. A new life takes them all back.
class VFXManager final : public Singleton<VFXManager>, public WaterEffects, public CollectionEffects {
public:
    // Numbered from 0 by position, so a value put in the middle shifts the numbers of those after
    // it.
    enum class VFXType {
        waterEnterRipple,
        SpawnPlayerParticle,
        DestroyParticle,
        SwitchBall,
        AppendBall,
        AppendBallSpawn,
        LifeExplosion,
        DurabilityExplosion,
        ScoreExplosion,
        ElectricExplosion,
        FrozeExplosion,
        CollectionExplosion,
        TransportStart,
        TransportEnd,
        ExplosionParticle,
        GlowExplosion,
        GlowBlueExplosion,
    };
    friend void Describe(EnumContract<VFXType>& contract);

    // Each pool is reached through a member pointer in the source file's table, so a new one needs
    // an enum value and a row there as well.
    ParticlePool waterEnterRipple;
    ParticlePool SpawnPlayerParticle;
    ParticlePool DestroyParticle;
    ParticlePool SwitchBall;
    ParticlePool AppendBall;
    ParticlePool AppendBallSpawn;
    ParticlePool LifeExplosion;
    ParticlePool DurabilityExplosion;
    ParticlePool ScoreExplosion;
    ParticlePool ElectricExplosion;
    ParticlePool FrozeExplosion;
    ParticlePool GlowExplosion;
    ParticlePool GlowBlueExplosion;
    ParticlePool CollectionExplosion;
    ParticlePool TransportStart;
    ParticlePool TransportEnd;
    ParticlePool ExplosionParticle;

    static void Describe(Contract<VFXManager>& contract);

    // Throws OutOfRangeError for a type that has no row in the table.
    void SpawnVFX(VFXType vfxType, Vector3 position, Quaternion rotation, Vector3 scale);
    /// Takes `particles` back into their pool when their time is over.
    void StartRecycleTimer(ParticlePool& pool, ParticleSystem& particles);

private:
    // One copy that is out and the pool it belongs to. The pool is not owned and must outlive the
    // timer.
    struct RecyclePair {
        ParticlePool* pool = nullptr;
        Ref<ParticleSystem> particles;

        void Recycle() const { pool->RecycleParticle(*particles); }
        // Lets the timer find its own entry when it erases it.
        bool operator==(const RecyclePair&) const = default;
    };

    void OnCreate() override;
    void Start() override;
    void SpawnWaterEnterRipple(const Pose& pose, Vector3 scale) override;
    void SpawnCollectionExplosion(const Pose& pose, Vector3 scale) override;
    // Takes the pair by value, because the routine lives on after the call that started it.
    Task<> RecycleTimer(RecyclePair pair);
    void OnLifeStart(bool isRestart);

    std::vector<RecyclePair> _recyclePairs;
};

}  // namespace Corvane::Tumbra2
