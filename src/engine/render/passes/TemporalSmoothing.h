#pragma once

#include "engine/render/passes/View.h"

#include <unordered_map>

namespace Corvane::Engine {

/// Blends each picture into those before it. Each is drawn from a camera shifted by another fraction of a pixel, so
/// that a still edge settles to the share of each pixel that it covers. Every pixel is followed back to where it was in
/// the last picture, by the camera's motion and by that of the meshes that moved; what the last picture holds there is
/// kept only within the range of this picture's neighbourhood, so that nothing leaves a trail.
class TemporalSmoothing {
public:
    /// The shift of the coming picture, in pixels.
    Vector2 NextShift() const;
    /// Answers the blended picture, of the view's size. `scene` holds its depth, `picture` its screen colours.
    const RenderTarget& Draw(Device& device, const View& view, const RenderTarget& scene, const RenderTarget& picture);
    /// The next picture starts anew.
    void Forget() { _hasHistory = false; }

private:
    void DrawMotion(Device& device, const View& view, const RenderTarget& scene);
    bool IsJump(const View& view) const;

    int _frame = 0;
    bool _hasHistory = false;
    Pose _lastEye;
    Matrix4 _lastWorldToClip{1};  ///< Without the shift.
    std::unordered_map<const MeshRenderer*, Matrix4> _lastMatrices, _matrices;
    RenderTarget _history[2], _motion;
};

}  // namespace Corvane::Engine
