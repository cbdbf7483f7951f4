#pragma once

#include "engine/core/Random.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/graphics/Sprite.h"

namespace Corvane::Engine {

/// Small sprites that are born anywhere in its rectangle and drift off, on unscaled time. A pair of numbers is a range.
class PictureParticles final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool additive = false;
    bool playOnEnable = false;
    int burst = 0;        ///< Born at once by `Play`.
    float rate = 0;       ///< Born each second until `Stop`.
    Vector2 lifetime{1};  ///< Seconds.
    Vector2 size{24};
    Vector2 speed{100};     ///< Units a second.
    Vector2 angle{0, 360};  ///< Of the flight, in degrees: 0 is to the right and 90 up.
    Vector2 spin;           ///< Degrees a second.
    Vector2 acceleration;   ///< Not a range: x and y.
    float drag = 0;         ///< The rate at which speed decays, per second.
    Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Gradient colorOverLife{{{0, Color::White.WithAlpha(0)}, {0.1f, Color::White}, {1, Color::White.WithAlpha(0)}}};

    static void Describe(Contract<PictureParticles>& contract);

    void Play();
    /// Those that are born live on.
    void Stop() { _isEmitting = false; }
    int Count() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float size = 0;
        float turn = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Build(WidgetMeshes& meshes) override;
    void Emit(int count);

    std::vector<Particle> _particles;
    Random _random{Life().index};
    float _owed = 0;  ///< The fraction of a particle that the rate has earned.
    bool _isEmitting = false;
};

}  // namespace Corvane::Engine
