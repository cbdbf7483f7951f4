/*
 * Makes the glow by shrinking the scene step by step and then blending the coarse levels back over
 * finer ones. The target that Draw returns is one of its own levels, so the next Draw overwrites
 * it.
 */
#include "engine/render/passes/Bloom.h"

namespace Corvane::Engine {
namespace {

// In rows, so that the glow is as wide at any resolution.
constexpr int CoarsestHeight = 32;
constexpr int FinestHeight = 200;

ScreenSize Shrunk(ScreenSize size, int factor)
{
    // Rounds up, so that a side of 1 does not shrink to 0.
    return {(size.width + factor - 1) / factor, (size.height + factor - 1) / factor};
}

}  // namespace

const RenderTarget& Bloom::Draw(Device& device, const RenderTarget& scene)
{
    std::size_t level = 0;
    for (ScreenSize size = Shrunk(scene.Size(), 4);; size = Shrunk(size, 2), ++level) {
        if (level == _levels.size())
            _levels.emplace_back();
        _levels[level].Reserve(size, TargetFormat::Light);
        if (level == 0)
            Filter(device, device.Use("Post/Highlights"), scene, _levels[0]);
        else
            Filter(device, device.Use("Post/Blur"), _levels[level - 1], _levels[level]);
        if (size.height <= CoarsestHeight)
            break;
    }
    // For 1080 rows the levels have 270, 135, 68, 34 and 17; this climbs from 17 and stops at 135,
    // as 270 is above FinestHeight.
    for (; level > 0 && _levels[level - 1].Size().height <= FinestHeight; --level)
        Filter(device, device.Use("Post/Blur"), _levels[level], _levels[level - 1], Blending::Over);
    return _levels[level];
}

void Filter(Device& device, const Program& program, const RenderTarget& source, const RenderTarget& target,
            Blending blending)
{
    const Vector2 size(source.Size().width, source.Size().height);
    program.SetTexture("uSource", source.TextureName());
    program.Set("uTexel", Vector4(1.0f / size, size));
    device.Fill(target, blending);
}

}  // namespace Corvane::Engine
