#pragma once

#include "engine/widgets/graphics/Picture.h"

namespace Corvane::Engine {

/// Adds, in white, the share of a picture that its fill settings let show.
void AddFilled(WidgetMesh& mesh, const Picture& picture);

}  // namespace Corvane::Engine
