/*
 * Recolours a mesh by sampling noise at each vertex, with separate settings for each colour
 * channel. SetColor first has the four channels build their generators, then evaluates every
 * vertex through EvaluateColor and finally swaps in the finished list. A channel that isn't drawn
 * passes the old value through.
 */
#include "framework/utility/meshes/SetNoiseVertexColor.h"

#include "engine/render/objects/MeshRenderer.h"

namespace Corvane::Utility {

void VertexColorChannel::Init()
{
    // The generator takes the field values of this moment; later edits to the fields count only
    // after another Init. Designated initialisers must keep the order in which NoiseGenerator
    // declares its members.
    _noise = NoiseGenerator{.seed = randomSeed,
                            .frequency = frequency,
                            .noiseType = noiseType,
                            .fractalType = fractalType,
                            .octaves = fractalOctaves,
                            .gain = fractalGain,
                            .lacunarity = fractalLacunarity,
                            .domainWarpType = domainWarpType,
                            .weightedStrength = weightedStrength,
                            .pingPongStrength = pingPongStrength,
                            .domainAmplitude = domainAmplitude};
}

float VertexColorChannel::Evaluate(Vector2 position, float originValue) const
{
    // The curve and the generator are required only when the channel is drawn, so an undrawn one
    // may lack a curve.
    return draw ? Require(remap).Evaluate(Require(_noise).Sample(position)) : originValue;
}

void VertexColorChannel::Describe(Contract<VertexColorChannel>& contract)
{
    contract.Member("draw", &VertexColorChannel::draw)
        .Member("frequency", &VertexColorChannel::frequency)
        .Member("remap", &VertexColorChannel::remap)
        .Member("randomSeed", &VertexColorChannel::randomSeed)
        .Member("noiseType", &VertexColorChannel::noiseType)
        .Member("fractalType", &VertexColorChannel::fractalType)
        .Member("fractalOctaves", &VertexColorChannel::fractalOctaves)
        .Member("fractalLacunarity", &VertexColorChannel::fractalLacunarity)
        .Member("fractalGain", &VertexColorChannel::fractalGain)
        .Member("weightedStrength", &VertexColorChannel::weightedStrength)
        .Member("pingPongStrength", &VertexColorChannel::pingPongStrength)
        .Member("domainWarpType", &VertexColorChannel::domainWarpType)
        .Member("domainAmplitude", &VertexColorChannel::domainAmplitude);
}

void SetNoiseVertexColor::SetColor()
{
    Mesh& mesh = Require(Object().Get<MeshRenderer>().mesh);
    // Must come before the loop below, since Evaluate needs the generator that Init makes.
    for (VertexColorChannel* channel : {&r, &g, &b, &a})
        channel->Init();
    std::vector<Color> colors;
    // Only x and z of the mesh's own space are used, so vertices straight above each other get the
    // same noise, and moving the object doesn't shift the pattern.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        colors.push_back(EvaluateColor({mesh.vertices[i].x, mesh.vertices[i].z}, At(mesh.colors, i, "colors")));
    // Assigned only once every vertex has succeeded, so an error in the loop leaves the old
    // colours whole.
    mesh.colors = std::move(colors);
    mesh.stamp.Touch();
}

Color SetNoiseVertexColor::EvaluateColor(Vector2 position, Color originColor) const
{
    return {r.Evaluate(position, originColor.r), g.Evaluate(position, originColor.g),
            b.Evaluate(position, originColor.b), a.Evaluate(position, originColor.a)};
}

void SetNoiseVertexColor::Describe(Contract<SetNoiseVertexColor>& contract)
{
    contract.Member("r", &SetNoiseVertexColor::r)
        .Member("g", &SetNoiseVertexColor::g)
        .Member("b", &SetNoiseVertexColor::b)
        .Member("a", &SetNoiseVertexColor::a)
        .Action("SetColor", &SetNoiseVertexColor::SetColor);
}

}  // namespace Corvane::Utility
