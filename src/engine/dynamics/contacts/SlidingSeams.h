#pragma once

#include "engine/dynamics/simulation/BulletWorld.h"

namespace Corvane::Engine {

/// Removes those of Bullet's contacts that would trip a sliding crate, the ones on edges that lie in its floor, and
/// those along a seam under it, which would hold it by less than its corners.
void DropSlidingSeams(BulletWorld& world);

}  // namespace Corvane::Engine
