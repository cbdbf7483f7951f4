#pragma once

#include "engine/core/Random.h"
#include "engine/render/objects/Enlisted.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace Corvane::Engine {

/// A value that is drawn anew each time. Authored as [min, max], or as one number.
struct RandomRange {
    float min = 0;
    float max = min;

    static void Describe(Contract<RandomRange>& contract);
    float Draw(Random& random) const { return LerpUnclamped(min, max, random.Value()); }
};

enum class EmitterShape {
    Sphere,  ///< From within `radius`, outward.
    Shell,   ///< From its surface, outward.
    Box,     ///< From within `boxSize`, along z.
    Cone,    ///< From a level disc of `radius`, upward, leaning out by up to `coneAngle`.
    Ring,    ///< From the rim of that disc, leaning out by `coneAngle`.
};

enum class ParticleFacing {
    Camera,
    Motion,  ///< Toward the camera, and drawn out along the velocity.
    Level,   ///< Lying flat.
};

void Describe(EnumContract<EmitterShape>& contract);
void Describe(EnumContract<ParticleFacing>& contract);

/// Emits, moves and shows sprites. The fields may be changed at any time. Playing, pausing and stopping also act on
/// the systems below its object. Disabling it clears it.
class ParticleSystem final : public Enlisted<ParticleSystem> {
public:
    struct Burst {
        float time = 0;
        RandomRange count;  ///< Whole numbers, both ends included.

        static void Describe(Contract<Burst>& contract);
    };

    struct Particle {
        Vector3 position;  ///< In the object's space where the system is local, otherwise in the world.
        Vector3 velocity;
        Color color;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    // When
    float duration = 5;  ///< Seconds of one cycle.
    float delay = 0;
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;  ///< It begins as if it had been playing for a lifetime.
    bool isEmitting = true;
    RandomRange rate;            ///< A second.
    float rateOverDistance = 0;  ///< For each metre that the object moves.
    float density = 1;           ///< Multiplies both rates.
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    // Where
    bool isLocal = false;  ///< The particles move with the object.
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vector3 boxSize{1};
    float coneAngle = 0;

    // At birth
    RandomRange lifetime{1};
    RandomRange speed;
    RandomRange size{0.2f};
    RandomRange rotation;
    RandomRange spin;  ///< Degrees a second.
    Color color = Color::White;
    Gradient palette;  ///< Each takes a colour from somewhere along it.

    // In flight
    Vector3 velocity;          ///< Added to each one's own, as by a wind.
    float gravity = 0;         ///< Times 9.81 m/s².
    float drag = 0;            ///< The rate at which each one's own speed dies away, a second.
    float orbit = 0;           ///< Degrees a second about the object's up axis.
    float attraction = 0;      ///< m/s² toward the object.
    float noiseStrength = 0;   ///< m/s.
    float noiseFrequency = 1;  ///< Eddies a metre.
    float noiseScrollSpeed = 0.5f;
    Gradient colorOverLife;
    Curve sizeOverLife;  ///< Without keys the size stays.

    // Look
    std::shared_ptr<Material> material;  ///< Of the shader "CorvaneParticle".
    bool isVisible = true;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;       ///< Facing `Motion`: the seconds of travel that are added to the length.
    std::shared_ptr<Mesh> mesh;  ///< In place of the sprite.
    Vector3 orientation;         ///< The Euler angles of a mesh or a level sprite.
    int tilesX = 1;              ///< A texture of several tiles is played through, from the top left, over each life.
    int tilesY = 1;

    static void Describe(Contract<ParticleSystem>& contract);

    /// From where it was paused, or else from the start of a cycle. Nothing changes while it is emitting already.
    void Play();
    void Pause();
    /// Those in flight live on.
    void Stop();
    void StopAndClear();
    /// So many now, from this system alone.
    void Emit(int count);

    /// It is not paused, and is emitting or has particles in flight.
    bool IsPlaying() const { return !_isPaused && (_isRunning || !_particles.empty()); }
    bool IsPaused() const { return _isPaused; }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Spawn(int count, Vector3 trail);
    void Move(float seconds);

    std::vector<Particle> _particles;
    Random _random;
    Vector3 _lastPosition;
    float _cycleTime = 0;
    float _noiseTime = 0;
    float _owed = 0;  ///< The part of a particle that is due.
    bool _isRunning = false;
    bool _isPaused = false;
    bool _isFresh = false;  ///< It has not advanced since it began.
};

}  // namespace Corvane::Engine
