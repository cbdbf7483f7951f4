#pragma once

#include "engine/render/gl/Device.h"

namespace Corvane::Engine {

/// The glow around what is brighter than white.
class Bloom {
public:
    const RenderTarget& Draw(Device& device, const RenderTarget& scene);

private:
    std::vector<RenderTarget> _levels;  ///< A quarter of the scene's size, and then each half of the one before.
};

/// Covers `target` with a shader that reads `source` as "uSource", and the size of its pixels as "uTexel".
void Filter(Device& device, const Program& program, const RenderTarget& source, const RenderTarget& target,
            Blending blending = Blending::None);

}  // namespace Corvane::Engine
