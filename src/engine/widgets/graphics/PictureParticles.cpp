/*
 * Simulates short-lived sprites in the object's local space and draws each as a turned quad. Play
 * emits a burst and starts the steady flow; Update then moves the living, removes the expired and
 * emits what the rate has earned. Build reads the particles without changing them, so drawing does
 * not affect the simulation.
 */
#include "engine/widgets/graphics/PictureParticles.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

// A cap on those alive at once. Births beyond it are dropped, not postponed.
constexpr int MostParticles = 2000;

Vector2 Heading(float degrees)
{
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

}  // namespace

void PictureParticles::Describe(Contract<PictureParticles>& contract)
{
    using Self = PictureParticles;
    contract.Base<Graphic>()
        .Member("sprite", &Self::sprite)
        .Member("additive", &Self::additive)
        .Member("playOnEnable", &Self::playOnEnable)
        .Member("burst", &Self::burst)
        .Member("rate", &Self::rate)
        .Member("lifetime", &Self::lifetime)
        .Member("size", &Self::size)
        .Member("speed", &Self::speed)
        .Member("angle", &Self::angle)
        .Member("spin", &Self::spin)
        .Member("acceleration", &Self::acceleration)
        .Member("drag", &Self::drag)
        .Member("sizeOverLife", &Self::sizeOverLife)
        .Member("colorOverLife", &Self::colorOverLife)
        .Action("Play", &Self::Play)
        .Action("Stop", &Self::Stop);
}

void PictureParticles::Play()
{
    // A second call while emitting adds another burst and leaves the flow as it is.
    _isEmitting = true;
    Emit(burst);
}

void PictureParticles::OnEnable()
{
    if (playOnEnable)
        Play();
}

void PictureParticles::OnDisable()
{
    // Both steps are needed: Stop alone would leave the living particles in place to reappear on
    // enabling.
    Stop();
    _particles.clear();
}

void PictureParticles::Emit(int count)
{
    const Area room = Rect::Of(*this).LocalArea();
    const auto pick = [this](Vector2 range) { return _random.Range(range.x, range.y); };
    for (int i = 0; i < count && Count() < MostParticles; ++i) {
        const Vector2 heading = Heading(pick(angle));
        // Without any spin the sprites all stand upright; with it, each starts at a random turn.
        _particles.push_back({.position = room.At({_random.Value(), _random.Value()}),
                              .velocity = heading * pick(speed),
                              .size = pick(size),
                              .turn = spin == Vector2() ? 0 : pick({0, 360}),
                              .spin = pick(spin),
                              .lifetime = pick(lifetime)});
    }
}

void PictureParticles::Update()
{
    const float seconds = Time::UnscaledDeltaTime();
    for (Particle& particle : _particles) {
        // Exponential decay makes the loss from drag independent of the frame rate: with a drag of
        // 2, half a second leaves exp(-1), about 37%, in one step or in many.
        particle.velocity = (particle.velocity + acceleration * seconds) * std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.turn += particle.spin * seconds;
        particle.age += seconds;
    }
    // The expired go before the new are born, which frees their places under the cap.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Fractions carry over between frames. A rate of 30 at 60 frames a second earns 0.5 a frame,
    // so one is born every second frame.
    _owed += _isEmitting ? rate * seconds : 0;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
}

void PictureParticles::Build(WidgetMeshes& meshes)
{
    WidgetMesh mesh{.texture = sprite ? sprite->texture.get() : nullptr, .isAdditive = additive};
    const WidgetMesh::Corners uvs = WidgetMesh::CornersOf(sprite ? sprite->OuterUv() : Area());
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // Half the side along the sprite's own x axis; `up` is the same vector turned a quarter
        // anticlockwise. The corners below go bottom left, top left, top right, bottom right, to
        // match the order of `uvs`.
        const Vector2 right = Heading(particle.turn) * (particle.size * sizeOverLife.Evaluate(life) / 2);
        const Vector2 up(-right.y, right.x);
        const Vector2 at = particle.position;
        mesh.AddQuad({at - right - up, at - right + up, at + right + up, at + right - up}, uvs,
                     color * colorOverLife.Evaluate(life));
    }
    meshes.push_back(std::move(mesh));
}

}  // namespace Corvane::Engine
