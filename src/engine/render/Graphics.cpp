/*
 * Draws the stage's frames and takes pictures of them. The constructor ties drawing to the stage's
 * draw event, and each path needs the backend, which exists only where the host has graphics. A
 * frame goes camera first, overlay last.
 */
#include "engine/render/Graphics.h"

#include "engine/render/passes/CameraPainter.h"
#include "engine/render/passes/OverlayPass.h"
#include "engine/scene/Stage.h"

#include <malloc.h>

namespace Corvane::Engine {
namespace {

Ref<Graphics> current;

/// The software renderer frees and takes megabytes in every frame. Handing them back to the system each time
/// doubles the length of a frame.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // Free memory at the top of the heap stays until it passes 512 MB, and a block under 32 MB
    // comes from the heap, not from a mapping of its own that would go back when freed.
    mallopt(M_TRIM_THRESHOLD, 512 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
#endif
}

Image BlackImage(ScreenSize size)
{
    Image image(size.width, size.height);
    image.Fill(Color::Black);
    return image;
}

}  // namespace

struct Graphics::Backend {
    Device device;
    CameraPainter painter;
};

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

Graphics::Graphics()
{
    current = this;
    if (!Host::Current().HasGraphics())
        return;
    KeepFreedMemory();
    _backend = std::make_unique<Backend>();
    Stage::Current().onDraw.Add(this, [this] {
        if (isDrawing)
            DrawFrame();
    });
}

Graphics::~Graphics() = default;

Graphics& Graphics::Current()
{
    return *current;
}

void Graphics::DrawFrame()
{
    // This does not ask for isDrawing, so CaptureScreen works while frames pass undrawn.
    if (!_backend)
        return;
    Device& device = _backend->device;
    device.DropOrphans();
    const RenderTarget screen(Host::Current().Screen());
    if (const SceneCamera* camera = SceneCamera::Main()) {
        _drawnTriangles = _backend->painter.Paint(device, *camera, RenderSettings::Current(), screen);
    } else {
        _drawnTriangles = 0;
        screen.Bind();
        Device::Clear();
    }
    DrawOverlay(device, screen);
}

Image Graphics::CaptureScreen()
{
    DrawFrame();
    const ScreenSize size = Host::Current().Screen();
    return _backend ? RenderTarget(size).Read() : BlackImage(size);
}

Image Graphics::Capture(const SceneCamera& camera, ScreenSize size)
{
    if (!current || !current->_backend)
        return BlackImage(size);
    RenderTarget target;
    target.Reserve(size, TargetFormat::Bytes);
    // A painter of its own leaves the one for the screen untouched. The fixed settings ignore the
    // player's, and Edges needs no earlier picture to blend with.
    CameraPainter painter;
    painter.isAlwaysSmoothed = true;
    painter.Paint(current->_backend->device, camera, {1, Upscaling::Edges}, target);
    return target.Read();
}

void Graphics::Finish()
{
    if (_backend)
        Device::Finish();
}

}  // namespace Corvane::Engine
