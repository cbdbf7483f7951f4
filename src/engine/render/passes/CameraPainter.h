#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/passes/Bloom.h"
#include "engine/render/passes/ScenePass.h"

namespace Corvane::Engine {

/// Makes a finished picture of what a camera sees: shadows, sky, scene, bloom, tone, edges, size.
class CameraPainter {
public:
    /// Answers the number of triangles in view.
    int Paint(Device& device, const SceneCamera& camera, const RenderSettings& settings, const RenderTarget& target);

private:
    void DrawSky(Device& device, const View& view);
    void Develop(Device& device, const AtmosphereSettings& lens, const RenderTarget& target);

    ShadowMap _shadows;
    Bloom _bloom;
    PreparedMaterials _prepared;
    RenderTarget _sky, _scene, _developed, _smoothed;
};

}  // namespace Corvane::Engine
