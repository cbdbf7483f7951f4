#pragma once

#include "engine/widgets/graphics/Picture.h"

// Pictures whose sprite keeps its border while the inside gives way. The vertices are white.
namespace Corvane::Engine {

/// The inside is stretched.
void AddSliced(WidgetMesh& mesh, const Picture& picture);
/// The inside is repeated.
void AddTiled(WidgetMesh& mesh, const Picture& picture);

}  // namespace Corvane::Engine
