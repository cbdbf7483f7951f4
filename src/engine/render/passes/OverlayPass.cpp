/*
 * Gathers what the overlay's listeners draw in the device's shared stream, and sends it out in
 * batches. Calls of equal style that follow each other join one batch; a change of style or the
 * end of a listener flushes it. Blending, depth and faces are set once before the first batch,
 * while each batch sets its own clip.
 */
#include "engine/render/passes/OverlayPass.h"

#include "engine/core/Log.h"
#include "engine/render/Overlay.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Corvane::Engine {
namespace {

const PropertyId Picture("uPicture"), Textured("TEXTURED"), Effects("EFFECTS"), Coverage("uCoverage");

class OverlayBatcher final : public Overlay {
public:
    OverlayBatcher(Device& device, ScreenSize size) : _device(device), _size(size.width, size.height) {}

    void Draw(const OverlayStyle& style, std::span<const OverlayVertex> vertices, std::span<const int> indices) override
    {
        // Checked before the stream is touched, so that a call that fails here leaves nothing half
        // added.
        for (const int index : indices)
            At(vertices, index, "vertex");
        // Flush draws with `_style`, so the waiting vertices must go out before it is replaced.
        if (style != _style)
            Flush();
        _style = style;
        _device.stream.AddIndices(indices);
        for (const OverlayVertex& vertex : vertices)
            _device.stream.vertices.push_back({{vertex.position, 0}, vertex.uv, vertex.color});
    }

    void Flush()
    {
        if (_device.stream.vertices.empty())
            return;
        _values.SetKeyword(Textured, _style.texture != nullptr);
        _values.SetKeyword(Effects, _style.material != nullptr);
        // Additive styles differ by this value alone, as the blend state stays the same for all
        // batches.
        _values.SetFloat(Coverage, _style.isAdditive ? 0 : 1);
        const Program& program = _device.Use(_style.material ? *_style.material : _plain, _values);
        program.Set(Uniforms::WorldToClip, glm::orthoLH_NO(0.0f, _size.x, 0.0f, _size.y, -1.0f, 1.0f));
        if (_style.texture)
            _device.SetTexture(program, Picture, *_style.texture, _style.isTiled ? Wrap::Repeat : Wrap::Clamp);

        const OverlayClip clip = _style.clip.value_or(OverlayClip{Vector2(0), _size});
        // Clamped to the target and rounded to whole pixels: on a target 800 wide, an x of -5
        // becomes 0 and 900 becomes 800.
        const auto pixel = [this](Vector2 place) { return glm::round(glm::clamp(place, Vector2(0), _size)); };
        Device::SetClip(PixelRect{pixel(clip.min), pixel(clip.max)});
        _device.stream.DrawAndClear();
    }

private:
    Device& _device;
    Vector2 _size;
    Material _plain{"Overlay"};
    Properties _values;
    OverlayStyle _style;
};

}  // namespace

void DrawOverlay(Device& device, const RenderTarget& target)
{
    target.Bind();
    Device::SetState(Blending::OverKeepingAlpha, DepthUse::None);
    Device::SetFaces(Faces::Both);
    OverlayBatcher batcher(device, target.Size());
    for (const auto& listener : Overlay::OnDraw().Snapshot()) {
        if (listener.owner)
            Guard("the overlay", [&] { listener.call(batcher); });
        // Also sends out what a listener had added before it failed.
        batcher.Flush();
    }
    Device::SetClip(std::nullopt);
}

}  // namespace Corvane::Engine
