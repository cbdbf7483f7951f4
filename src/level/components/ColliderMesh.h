#pragma once

#include "level/items/Item.h"
#include "physics/records/PhysicsParameters.h"

namespace Corvane::Tumbra2 {

/// The mesh that the parameters of a body or a trigger ask for; null when there is none.
std::shared_ptr<Mesh> ColliderMesh(const Item& item, const MeshColliderParameters& parameters);

}  // namespace Corvane::Tumbra2
