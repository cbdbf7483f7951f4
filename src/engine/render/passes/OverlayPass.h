#pragma once

#include "engine/render/gl/Device.h"

namespace Corvane::Engine {

/// Raises the overlay's event, and draws what comes of it over the target.
void DrawOverlay(Device& device, const RenderTarget& target);

}  // namespace Corvane::Engine
