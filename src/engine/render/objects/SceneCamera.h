#pragma once

#include "engine/host/Host.h"
#include "engine/render/objects/Enlisted.h"
#include "engine/render/resources/Image.h"

namespace Corvane::Engine {

/// Looks along its object's z axis. The one that was enabled last draws the screen.
class SceneCamera final : public Enlisted<SceneCamera> {
public:
    float fieldOfView = 60;  ///< From the bottom to the top.
    float nearClip = 0.3f;
    float farClip = 600;
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    int cullingMask = ~0;        ///< Bit n is set when the objects of layer n are drawn.
    bool isAntiAliased = true;

    static void Describe(Contract<SceneCamera>& contract);

    /// Null while no camera is enabled.
    static SceneCamera* Main();

    /// Into OpenGL's clip space, for a picture of that width over height.
    Matrix4 Projection(float aspect) const;
    /// The same from the world, for the screen.
    Matrix4 WorldToClip() const;

    /// Pixels from the bottom left of the screen, and as z the metres in front of the camera.
    Vector3 WorldToScreen(Vector3 point) const;
    /// From the near plane, through that pixel.
    Ray ScreenToRay(Vector2 pixel) const;

    /// Draws what the camera sees now, at full resolution and without the overlay. Black without graphics.
    Image Capture(ScreenSize size) const;
};

}  // namespace Corvane::Engine
