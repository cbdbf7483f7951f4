#pragma once

#include "engine/render/passes/View.h"

namespace Corvane::Engine {

/// How near each thing ahead of the camera is to the sun.
class ShadowMap {
public:
    /// Adds to the view's values what shaders need to read it. Does nothing unless the sun casts shadows.
    void Draw(Device& device, View& view);
    void Bind(const Program& program) const;

private:
    RenderTarget _target;
    Matrix4 _worldToClip;
};

}  // namespace Corvane::Engine
