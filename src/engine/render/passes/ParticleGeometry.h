#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/View.h"

namespace Corvane::Engine {

/// Adds the triangles of the particles that are in view, in world space.
void AddParticles(TriangleStream& stream, const ParticleSystem& system, const View& view);

}  // namespace Corvane::Engine
