#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/passes/Bloom.h"
#include "engine/render/passes/EdgeSmoothing.h"
#include "engine/render/passes/ScenePass.h"
#include "engine/render/passes/TemporalSmoothing.h"

namespace Corvane::Engine {

/// Makes a finished picture of what a camera sees: shadows, sky, scene, bloom, tone, edges, size.
class CameraPainter {
public:
    bool isAlwaysSmoothed = false;  ///< Edges are smoothed whatever the camera says, as a still picture needs.

    /// Answers the number of triangles in view.
    int Paint(Device& device, const SceneCamera& camera, const RenderSettings& settings, const RenderTarget& target);

private:
    void DrawSky(Device& device, const View& view);
    void Develop(Device& device, const AtmosphereSettings& lens, const RenderTarget& target);

    ShadowMap _shadows;
    Bloom _bloom;
    EdgeSmoothing _edges;
    TemporalSmoothing _temporal;
    PreparedMaterials _prepared;
    RenderTarget _sky, _scene, _developed;
};

}  // namespace Corvane::Engine
