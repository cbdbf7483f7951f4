/*
 * Holds the settings of a particle emitter, with defaults that already give a looping emitter that
 * starts by itself. The look over a particle's life is kept apart, in a list of time nodes.
 */
#pragma once

#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

enum class ParticleBlendMode { Alpha, Additive, Premultiply };
void Describe(EnumContract<ParticleBlendMode>& contract);

/// How a particle looks at a fraction of its life.
struct ParticleEmitterTimeNode : SceneObjectComponent {
    // A fraction and not seconds: 0 is the start of the life and 1 its end, however long the
    // particle lives.
    float time = 0;
    ColorRGBA color;
    float size = 0;

    // Declared because the constructor below would otherwise suppress the implicit default one.
    ParticleEmitterTimeNode() = default;
    ParticleEmitterTimeNode(float time, ColorRGBA color, float size) : time(time), color(color), size(size) {}

    static void Describe(Contract<ParticleEmitterTimeNode>& contract);
};

/// Each `Float2` is the range of a random value.
struct ParticleEmitterData : ItemComponentData {
    Trans transformOffset = Trans::Identity();
    bool autoStart = true;
    bool loop = true;
    bool simulationInLocal = false;
    float duration = 5;        ///< Seconds.
    Float2 spawnRate{10, 20};  ///< Per second.
    Float2 burstCount;
    Float3 spawnBoxSize{1, 1, 1};
    Float2 velocity{0, 5};
    Float2 startRotation;
    Float2 angularVelocity;  ///< Degrees per second.
    bool followCamera = false;
    std::string textureShortPath;
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
    Float2 life{1, 2};  ///< Seconds.
    Float2 size{0.5f, 1};
    // By default a particle starts as transparent red at size 0.5 and ends as opaque blue at size
    // 1.
    std::vector<ParticleEmitterTimeNode> timeNodes{{0, {1, 0, 0, 0}, 0.5f}, {1, {0, 0, 1, 1}, 1}};
    float gravity = 0;
    float turbulenceIntensity = 1;
    float turbulenceFrequency = 0.2f;
    int animationTilesX = 1;
    int animationTilesY = 1;

    static void Describe(Contract<ParticleEmitterData>& contract);
};

}  // namespace Corvane::Tumbra2
