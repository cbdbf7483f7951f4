#pragma once

#include "level/items/Item.h"
#include "physics/records/PhysicsParameters.h"

namespace Corvane::Tumbra2 {

/// The mesh that the parameters of a body or a trigger ask for; null when there is none.
std::shared_ptr<Mesh> ColliderMesh(const Item& item, const MeshColliderParameters& parameters);

/// "Scenes/4_Level01.json: object 'Course/Crate#2': ", to lead a line about the collider of an object of a scene, as a
/// mistake in its document is told; empty outside a scene.
std::string ColliderPlace(const SceneObject& object);

}  // namespace Corvane::Tumbra2
