#pragma once

#include "engine/render/gl/Device.h"

namespace Corvane::Engine {

/// Takes the stairs off edges within one picture, at the scene's size: it finds where neighbours differ, follows each
/// edge to its two ends, reads from their shape how far the true outline lies from the pixels' border, and blends each
/// pixel with its neighbour by the share of it that lies beyond that outline. Elsewhere it sharpens.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// With `isSmoothing` false it only sharpens. Answers a target of the picture's size.
    const RenderTarget& Draw(Device& device, const RenderTarget& picture, bool isSmoothing, float sharpening);

    /// Pixels along an edge that are followed in each direction; a longer edge is taken as straight beyond them.
    static constexpr int LongestSearch = 12;
    /// The share of a pixel on each side of the outline. The outline starts at a height of `start` (-0.5, 0 or 0.5, in
    /// pixels across the edge, positive on the pixel's side), at `before` pixels before this one, and ends at `end`,
    /// `after` pixels after it. Answers the shares of this pixel and of its neighbour that change sides.
    static Vector2 Coverage(float start, int before, float end, int after);

private:
    Texture _coverage;  ///< `Coverage` for each shape and length, as the shaders read it.
    RenderTarget _smoothed;
};

}  // namespace Corvane::Engine
