#include "engine/render/passes/EdgeSmoothing.h"

#include "engine/render/passes/Bloom.h"

namespace Corvane::Engine {
namespace {

// How an edge ends: where the border that crosses it there leaves the outline. In the order the shaders number them.
constexpr float EndHeights[] = {0, 0.5f, -0.5f};
constexpr int Lengths = EdgeSmoothing::LongestSearch + 1;
constexpr int SamplesAlongAPixel = 64;

const PropertyId Weights("uWeights"), CoverageTable("uCoverage"), Sharpening("uSharpening");

/// Each shape of end at one end and at the other, and each distance to them, as a grid of grids.
Texture CoverageTexture()
{
    const int side = std::ssize(EndHeights) * Lengths;
    Image image(side, side);
    for (int start = 0; start < std::ssize(EndHeights); ++start)
        for (int end = 0; end < std::ssize(EndHeights); ++end)
            for (int before = 0; before < Lengths; ++before)
                for (int after = 0; after < Lengths; ++after) {
                    const Vector2 shares = EdgeSmoothing::Coverage(EndHeights[start], before, EndHeights[end], after);
                    image.SetPixel(start * Lengths + before, end * Lengths + after, {shares.x, shares.y, 0, 1});
                }
    Texture texture(std::move(image));
    texture.filter = TextureFilter::Point;
    texture.isLinear = true;
    return texture;
}

}  // namespace

EdgeSmoothing::EdgeSmoothing() : _coverage(CoverageTexture()) {}

Vector2 EdgeSmoothing::Coverage(float start, int before, float end, int after)
{
    // The outline runs straight from each end to the middle of the edge, where it meets the pixels' border. An end
    // that no border crosses keeps it on the border: so a lone step is rounded, and the corner of a box stays square.
    const float length = static_cast<float>(before + after + 1);
    const auto height = [&](float along) {
        const float half = length / 2;
        return along < half ? start * (1 - along / half) : end * (along - half) / half;
    };
    Vector2 shares(0);
    for (int sample = 0; sample < SamplesAlongAPixel; ++sample) {
        const float h = height(static_cast<float>(before) + (sample + 0.5f) / SamplesAlongAPixel);
        shares += Vector2(std::max(h, 0.0f), std::max(-h, 0.0f));
    }
    return shares / static_cast<float>(SamplesAlongAPixel);
}

const RenderTarget& EdgeSmoothing::Draw(Device& device, const RenderTarget& picture, bool isSmoothing, float sharpening)
{
    const ScreenSize size = picture.Size();
    _smoothed.Reserve(size, TargetFormat::Bytes);
    if (isSmoothing) {
        _edges.Reserve(size, TargetFormat::Bytes);
        _weights.Reserve(size, TargetFormat::Bytes);
        Filter(device, device.Use("Post/Edges"), picture, _edges);
        const Program& weigh = device.Use("Post/EdgeWeights");
        device.SetTexture(weigh, CoverageTable, _coverage, Wrap::Clamp);
        weigh.Set("uSearch", Vector4(LongestSearch, Lengths, 0, 0));
        Filter(device, weigh, _edges, _weights);
    }
    const Program& blend = device.Use("Post/EdgeBlend");
    blend.SetTexture(Weights, _weights.TextureName());
    blend.Set(Sharpening, Vector4(sharpening, isSmoothing, 0, 0));
    Filter(device, blend, picture, _smoothed);
    return _smoothed;
}

}  // namespace Corvane::Engine
