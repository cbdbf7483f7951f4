/*
 * Ties the names used in authored data to the fields of a particle system, its bursts and its
 * ranges, and spells out its two enums. Since the system and its bursts hold ranges, the shorthand
 * registered for a range serves their range fields as well. Names are bound here and nothing more;
 * no limit is set on a value.
 */
#include "engine/render/particles/ParticleSystem.h"

namespace Corvane::Engine {
namespace {

bool ReadConstant(RandomRange& range, const Json& json)
{
    // Filling min alone fills both ends, since max defaults to min: 3 becomes 3 to 3, and each
    // draw gives 3. Other kinds of value leave the range as it was and return false.
    if (json.IsNumber())
        range = {json.AsFloat()};
    return json.IsNumber();
}

}  // namespace

void RandomRange::Describe(Contract<RandomRange>& contract)
{
    contract.Member("min", &RandomRange::min).Member("max", &RandomRange::max).Shorthand<ReadConstant>();
}

void Describe(EnumContract<EmitterShape>& contract)
{
    // Position alone ties a name to its enumerator, so a new shape takes the same place here and
    // in the enum.
    contract.Values({"Sphere", "Shell", "Box", "Cone", "Ring"});
}

void Describe(EnumContract<ParticleFacing>& contract)
{
    contract.Values({"Camera", "Motion", "Level"});
}

void ParticleSystem::Burst::Describe(Contract<Burst>& contract)
{
    // The time counts from the start of each cycle. A burst at or past the cycle's end does not
    // fire, so its time has to stay below the duration.
    contract.Member("time", &Burst::time).Member("count", &Burst::count);
}

void ParticleSystem::Describe(Contract<ParticleSystem>& contract)
{
    // The clock, the live particles and the pause flag are not listed, being state of the running
    // system. Of the methods, this contract offers Play and Stop alone.
    contract.Member("duration", &ParticleSystem::duration)
        .Member("delay", &ParticleSystem::delay)
        .Member("loop", &ParticleSystem::loop)
        .Member("playOnEnable", &ParticleSystem::playOnEnable)
        .Member("prewarm", &ParticleSystem::prewarm)
        .Member("isEmitting", &ParticleSystem::isEmitting)
        .Member("rate", &ParticleSystem::rate)
        .Member("rateOverDistance", &ParticleSystem::rateOverDistance)
        .Member("density", &ParticleSystem::density)
        .Member("bursts", &ParticleSystem::bursts)
        .Member("maxParticles", &ParticleSystem::maxParticles)
        .Member("isLocal", &ParticleSystem::isLocal)
        .Member("shape", &ParticleSystem::shape)
        .Member("radius", &ParticleSystem::radius)
        .Member("boxSize", &ParticleSystem::boxSize)
        .Member("coneAngle", &ParticleSystem::coneAngle)
        .Member("lifetime", &ParticleSystem::lifetime)
        .Member("speed", &ParticleSystem::speed)
        .Member("size", &ParticleSystem::size)
        .Member("rotation", &ParticleSystem::rotation)
        .Member("spin", &ParticleSystem::spin)
        .Member("color", &ParticleSystem::color)
        .Member("palette", &ParticleSystem::palette)
        .Member("velocity", &ParticleSystem::velocity)
        .Member("gravity", &ParticleSystem::gravity)
        .Member("drag", &ParticleSystem::drag)
        .Member("orbit", &ParticleSystem::orbit)
        .Member("attraction", &ParticleSystem::attraction)
        .Member("noiseStrength", &ParticleSystem::noiseStrength)
        .Member("noiseFrequency", &ParticleSystem::noiseFrequency)
        .Member("noiseScrollSpeed", &ParticleSystem::noiseScrollSpeed)
        .Member("colorOverLife", &ParticleSystem::colorOverLife)
        .Member("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Member("material", &ParticleSystem::material)
        .Member("isVisible", &ParticleSystem::isVisible)
        .Member("facing", &ParticleSystem::facing)
        .Member("stretch", &ParticleSystem::stretch)
        .Member("mesh", &ParticleSystem::mesh)
        .Member("orientation", &ParticleSystem::orientation)
        .Member("tilesX", &ParticleSystem::tilesX)
        .Member("tilesY", &ParticleSystem::tilesY)
        .Action("Play", &ParticleSystem::Play)
        .Action("Stop", &ParticleSystem::Stop);
}

}  // namespace Corvane::Engine
