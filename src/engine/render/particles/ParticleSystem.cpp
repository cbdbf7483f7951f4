/*
 * Simulates particles frame by frame. Begin only resets the cycle clock; LateUpdate then calls
 * Advance, which first moves the living and then lets EmitOver turn elapsed time, distance and
 * bursts into counts for Spawn. Newborns therefore stay where they were born until the next step.
 * Emission and flight are separate: a stopped system still updates until its last particle dies,
 * while a paused one does not update.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr float EarthGravity = 9.81f;
constexpr float PrewarmStep = 0.1f;     // Seconds.
constexpr float LongestPrewarm = 20;    // Seconds.
constexpr float LongestTrail = 5;       // Metres in a frame. A longer move is a jump, and leaves no trail.
constexpr float ShortestCycle = 0.05f;  // Seconds.

/// Where a particle begins, and which way it flies, in the emitter's space.
Ray Launch(const ParticleSystem& system, Random& random)
{
    if (system.shape == EmitterShape::Box)
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * system.boxSize, Axis::Forward};

    if (system.shape == EmitterShape::Sphere || system.shape == EmitterShape::Shell) {
        const Vector3 outward = random.OnUnitSphere();
        // The cube root spreads births evenly through the volume: a draw of 0.125 lands at half
        // the radius, inside which an eighth of the ball lies.
        const float share = system.shape == EmitterShape::Shell ? 1 : std::cbrt(random.Value());
        return {outward * system.radius * share, outward};
    }

    const float bearing = random.Range(0.0f, 2 * Pi);
    const Vector3 outward(std::cos(bearing), 0, std::sin(bearing));
    const float share = system.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value());
    // The lean grows with the distance from the middle: at a coneAngle of 30, a particle born
    // halfway out leans 15 degrees and one at the centre flies straight up.
    const float lean = system.coneAngle * share * DegreesToRadians;
    return {outward * system.radius * share, Axis::Up * std::cos(lean) + outward * std::sin(lean)};
}

/// A flow without sources or sinks, since no component depends on its own axis.
Vector3 Eddies(Vector3 place, float time)
{
    const Vector3 phase = place * Pi + time * Vector3(2.3f, 1.7f, 2.9f);
    const Vector3 slow = glm::sin(phase);
    const Vector3 fast = glm::cos(phase * 1.9f);
    return Vector3(slow.y + fast.z, slow.z + fast.x, slow.x + fast.y) * 0.5f;
}

}  // namespace

void ParticleSystem::Play()
{
    // The flag is cleared before anything else is tested: a paused system resumes where it was, a
    // running one is left alone, and only one that is neither begins a new cycle.
    for (ParticleSystem* system : Object().FindAllBelow<ParticleSystem>())
        if (!std::exchange(system->_isPaused, false) && !system->_isRunning)
            system->Begin();
}

void ParticleSystem::Pause()
{
    for (ParticleSystem* system : Object().FindAllBelow<ParticleSystem>())
        system->_isPaused |= system->IsPlaying();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Object().FindAllBelow<ParticleSystem>())
        system->_isRunning = system->_isPaused = false;
}

void ParticleSystem::StopAndClear()
{
    Stop();
    for (ParticleSystem* system : Object().FindAllBelow<ParticleSystem>())
        system->_particles.clear();
}

void ParticleSystem::Emit(int count)
{
    Spawn(count, Vector3(0));
}

void ParticleSystem::OnEnable()
{
    Enlisted::OnEnable();
    _random = Random(Life().index + static_cast<std::uint64_t>(Time::FrameCount()) * 100'003);
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Enlisted::OnDisable();
    _particles.clear();
    _isRunning = _isPaused = false;
}

void ParticleSystem::LateUpdate()
{
    if (!IsPlaying())
        return;
    if (std::exchange(_isFresh, false)) {
        // Not in `Begin`: an effect is often placed after it is switched on.
        _lastPosition = GetTransform().Position();
        // A lifetime of 3 s takes about 30 steps. They also use up the delay, as the clock runs on
        // in them.
        for (float warmed = 0; prewarm && warmed < std::min(lifetime.max, LongestPrewarm); warmed += PrewarmStep)
            Advance(PrewarmStep);
    }
    Advance(Time::DeltaTime());
}

void ParticleSystem::Begin()
{
    _isRunning = _isFresh = true;
    // A negative clock is the delay: nothing is emitted until it passes 0. Later cycles restart at
    // 0, so only the first one waits.
    _cycleTime = -delay;
    _owed = 0;
}

void ParticleSystem::Advance(float seconds)
{
    if (seconds <= 0)
        return;
    Move(seconds);
    if (_isRunning)
        EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds)
{
    const Vector3 position = GetTransform().Position();
    // Points back from the new position to the old. It is taken even while nothing is emitted, so
    // that distance covered then is not charged later.
    Vector3 trail = std::exchange(_lastPosition, position) - position;
    if (glm::length(trail) > LongestTrail)
        trail = Vector3(0);

    const float cycle = std::max(duration, ShortestCycle);
    const float from = _cycleTime;
    _cycleTime = std::min(from + seconds, cycle);
    if (isEmitting && _cycleTime > 0) {
        // The span includes its start and excludes its end, so neighbouring steps do not fire one
        // burst twice, and a burst at 0 fires in the first step of the cycle.
        for (const Burst& burst : bursts)
            if (burst.time >= from && burst.time < _cycleTime)
                Emit(_random.Range(RoundToInt(burst.count.min), RoundToInt(std::min(burst.count.max, 1e6f)) + 1));

        const float elapsed = _cycleTime - std::max(from, 0.0f);
        // At a rate of 30 and 60 frames a second each step owes 0.5, so one particle comes every
        // second frame. Only the fraction is carried on; births beyond maxParticles are dropped,
        // not saved up.
        _owed += std::max(0.0f, (rate.Draw(_random) * elapsed + rateOverDistance * glm::length(trail)) * density);
        Spawn(RoundToInt(std::floor(_owed)), trail);
        _owed = glm::fract(_owed);
    }
    if (_cycleTime == cycle) {
        _isRunning = loop;
        _cycleTime = 0;
    }
}

void ParticleSystem::Spawn(int count, Vector3 trail)
{
    count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
    if (count <= 0)
        return;
    const Matrix4 toSimulation = isLocal ? Matrix4() : GetTransform().DrawnMatrix();
    const float scale = glm::length(Vector3(toSimulation[0]));
    for (int i = 0; i < count; ++i) {
        const Ray launch = Launch(*this, _random);
        // Spreads births along the path of this step: 4 of them lie at 0, 1/4, 1/2 and 3/4 of the
        // way back.
        const Vector3 behind = isLocal ? Vector3(0) : trail * (static_cast<float>(i) / count);
        _particles.push_back({.position = Vector3(toSimulation * Vector4(launch.origin, 1)) + behind,
                              .velocity = toSimulation * Vector4(launch.direction * speed.Draw(_random), 0),
                              .color = color * palette.Evaluate(_random.Value()),
                              .size = size.Draw(_random) * scale,
                              .rotation = rotation.Draw(_random),
                              .spin = spin.Draw(_random),
                              .lifetime = lifetime.Draw(_random)});
    }
}

void ParticleSystem::Move(float seconds)
{
    const Pose pose = GetTransform().WorldPose();
    const Vector3 center = isLocal ? Vector3(0) : pose.position;
    // World down, turned into the object's space, so that a tilted local system still drops
    // straight down.
    const Vector3 down = isLocal ? Inverse(pose.rotation) * -Axis::Up : -Axis::Up;
    const Vector3 fall = down * gravity * EarthGravity * seconds;
    const Quaternion swirl = AngleAxis(orbit * seconds, isLocal ? Axis::Up : pose.rotation * Axis::Up);
    // An exponential takes the same share of speed however the time is split: two steps of 0.1 s
    // keep as much as one of 0.2.
    const float keptSpeed = std::exp(-drag * seconds);
    _noiseTime += noiseScrollSpeed * seconds;

    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        if (attraction != 0)
            particle.velocity += Normalized(center - particle.position) * attraction * seconds;
        // The wind is added on the way and not stored, so drag does not slow it.
        particle.position += (particle.velocity + velocity) * seconds;
        if (noiseStrength != 0)
            particle.position += Eddies(particle.position * noiseFrequency, _noiseTime) * noiseStrength * seconds;
        if (orbit != 0) {
            particle.position = center + swirl * (particle.position - center);
            particle.velocity = swirl * particle.velocity;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace Corvane::Engine
