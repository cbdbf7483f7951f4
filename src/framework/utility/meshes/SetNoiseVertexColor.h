#pragma once

#include "engine/render/recipes/NoiseGenerator.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Utility {

/// The noise that one channel of a mesh's colours is painted with.
class VertexColorChannel {
public:
    bool draw = true;  ///< When false the channel stays as it is.
    float frequency = 0;
    std::optional<Curve> remap;  ///< From the noise, -1 to 1, to the channel's value.
    int randomSeed = 0;
    NoiseType noiseType = NoiseType::OpenSimplex2;
    FractalType fractalType = FractalType::None;
    int fractalOctaves = 3;
    float fractalLacunarity = 2;
    float fractalGain = 0.5f;
    float weightedStrength = 0;
    float pingPongStrength = 0;
    DomainWarpType domainWarpType = DomainWarpType::BasicGrid;
    float domainAmplitude = 129;

    /// Sets the noise up from the fields.
    void Init();
    float Evaluate(Vector2 position, float originValue) const;

    static void Describe(Contract<VertexColorChannel>& contract);

private:
    std::optional<NoiseGenerator> _noise;
};

/// Paints the vertices of its object's mesh with noise, as seen from above.
class SetNoiseVertexColor final : public Behaviour {
public:
    VertexColorChannel r, g, b, a;

    /// The mesh must have colours. It changes for all who share it, and on an error not at all.
    void SetColor();
    Color EvaluateColor(Vector2 position, Color originColor) const;

    static void Describe(Contract<SetNoiseVertexColor>& contract);
};

}  // namespace Corvane::Utility
