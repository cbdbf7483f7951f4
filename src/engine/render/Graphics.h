#pragma once

#include "engine/host/Host.h"
#include "engine/render/resources/Image.h"

namespace Corvane::Engine {

class SceneCamera;

enum class Upscaling {
    Point,
    Edges,     ///< The stairs on edges are smoothed within each picture where the camera asks for it, then sharpened.
    Temporal,  ///< The camera shifts by a fraction of a pixel each frame, and each picture is blended into the last.
};

/// How the scene reaches the screen. The overlay is always drawn at full size.
struct RenderSettings {
    float renderScale = 0.65f;
    Upscaling upscaling = Upscaling::Edges;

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
