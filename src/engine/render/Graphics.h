#pragma once

#include "engine/host/Host.h"
#include "engine/render/resources/Image.h"

namespace Corvane::Engine {

class SceneCamera;

enum class Upscaling {
    Point,
    Sharp,   ///< Along the edges, and sharpened.
    Smooth,  ///< The same with less sharpening, and anti-aliased whatever the camera says.
};

/// How the scene reaches the screen. The overlay is always drawn at full size.
struct RenderSettings {
    float renderScale = 0.65f;
    Upscaling upscaling = Upscaling::Sharp;

    static RenderSettings& Current();
};

/// Draws each frame of the stage into the host's framebuffer: the main camera's view, then the overlay. Where the host
/// has no graphics it draws nothing. Make it after the host and the stage; nothing else in this folder needs it.
class Graphics final : public Mortal {
public:
    bool isDrawing = true;  ///< While false, frames pass undrawn.

    Graphics();
    ~Graphics() override;

    /// Throws the null-reference error while there is none.
    static Graphics& Current();

    void DrawFrame();
    // Without graphics these give a black image.
    /// Draws the frame anew and reads it back.
    Image CaptureScreen();
    static Image Capture(const SceneCamera& camera, ScreenSize size);

    /// Returns when the graphics card has done all that it was given.
    void Finish();
    /// In the camera's view, in the last frame.
    int DrawnTriangles() const { return _drawnTriangles; }

private:
    struct Backend;

    std::unique_ptr<Backend> _backend;  ///< Null without graphics.
    int _drawnTriangles = 0;
};

}  // namespace Corvane::Engine
