#include "engine/render/passes/EdgeSmoothing.h"

#include "engine/render/passes/Bloom.h"

namespace Corvane::Engine {
namespace {

// How an edge ends: where the border that crosses it there leaves the outline. In the order the shaders number them.
constexpr float EndHeights[] = {0, 0.5f, -0.5f};
constexpr int Lengths = EdgeSmoothing::LongestSearch + 1;
constexpr int SamplesAlongAPixel = 64;

const PropertyId CoverageTable("uCoverage"), Settings("uEdges");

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
    _smoothed.Reserve(picture.Size(), TargetFormat::Bytes);
    const Program& program = device.Use("Post/Edges");
    device.SetTexture(program, CoverageTable, _coverage, Wrap::Clamp);
    program.Set(Settings, Vector4(LongestSearch, Lengths, isSmoothing, sharpening));
    Filter(device, program, picture, _smoothed);
    return _smoothed;
}

}  // namespace Corvane::Engine
