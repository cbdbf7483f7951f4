/*
 * Describes the particle emitter, its time nodes and its blend modes for reading and writing. The
 * emitter's contract includes a list of time nodes, each of which is handled by the node's own
 * contract. The member strings repeat the field names, while the keys are separate strings that
 * can differ from them.
 */
#include "level/records/ParticleEmitterData.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<ParticleBlendMode>& contract)
{
    // Only position links a name to its mode: Premultiply is number 2 and so must be the third
    // name.
    contract.Name("ParticleBlendMode").Values({"Alpha", "Additive", "Premultiply"});
}

void ParticleEmitterTimeNode::Describe(Contract<ParticleEmitterTimeNode>& contract)
{
    // The size of a node is a single float, whereas the emitter's size is a Float2 range. Both use
    // the key Size without a clash, since they belong to different contracts.
    contract.Name("ParticleEmitterTimeNode")
        .Base<SceneObjectComponent>()
        .Member("time", &ParticleEmitterTimeNode::time, Key{"Time"})
        .Member("color", &ParticleEmitterTimeNode::color, Key{"Color"})
        .Member("size", &ParticleEmitterTimeNode::size, Key{"Size"});
}

void ParticleEmitterData::Describe(Contract<ParticleEmitterData>& contract)
{
    // A random range is one Float2 under one key, so its two ends are always described together;
    // spawnRate, for instance, is a single entry with the default 10 and 20. The key of
    // textureShortPath is TexturePath, so renaming the field does not call for a new key.
    contract.Name("ParticleEmitter")
        .Base<ItemComponentData>()
        .Member("transformOffset", &ParticleEmitterData::transformOffset, Key{"TransformOffset"})
        .Member("autoStart", &ParticleEmitterData::autoStart, Key{"AutoStart"})
        .Member("loop", &ParticleEmitterData::loop, Key{"Loop"})
        .Member("simulationInLocal", &ParticleEmitterData::simulationInLocal, Key{"SimulationInLocal"})
        .Member("duration", &ParticleEmitterData::duration, Key{"Duration"})
        .Member("spawnRate", &ParticleEmitterData::spawnRate, Key{"SpawnRate"})
        .Member("burstCount", &ParticleEmitterData::burstCount, Key{"BurstCount"})
        .Member("spawnBoxSize", &ParticleEmitterData::spawnBoxSize, Key{"SpawnBoxSize"})
        .Member("velocity", &ParticleEmitterData::velocity, Key{"Velocity"})
        .Member("startRotation", &ParticleEmitterData::startRotation, Key{"StartRotation"})
        .Member("angularVelocity", &ParticleEmitterData::angularVelocity, Key{"AngularVelocity"})
        .Member("followCamera", &ParticleEmitterData::followCamera, Key{"FollowCamera"})
        .Member("textureShortPath", &ParticleEmitterData::textureShortPath, Key{"TexturePath"})
        .Member("blendMode", &ParticleEmitterData::blendMode, Key{"BlendMode"})
        .Member("life", &ParticleEmitterData::life, Key{"Life"})
        .Member("size", &ParticleEmitterData::size, Key{"Size"})
        .Member("timeNodes", &ParticleEmitterData::timeNodes, Key{"TimeNodes"})
        .Member("gravity", &ParticleEmitterData::gravity, Key{"Gravity"})
        .Member("turbulenceIntensity", &ParticleEmitterData::turbulenceIntensity, Key{"TurbulenceIntensity"})
        .Member("turbulenceFrequency", &ParticleEmitterData::turbulenceFrequency, Key{"TurbulenceFrequency"})
        .Member("animationTilesX", &ParticleEmitterData::animationTilesX, Key{"AnimationTilesX"})
        .Member("animationTilesY", &ParticleEmitterData::animationTilesY, Key{"AnimationTilesY"});
}

}  // namespace Corvane::Tumbra2
