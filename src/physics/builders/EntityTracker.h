#pragma once

#include "engine/dynamics/CollisionShape.h"
#include "engine/entities/Entity.h"
#include "framework/Singleton.h"

#include <unordered_map>
#include <unordered_set>

namespace Corvane::Engine {
struct Mesh;
}

namespace Corvane::Tumbra2 {

/// Owns what a level makes in the entity world, until the world is reset. Shapes go with their last body.
class EntityTracker final : public SingletonNotDestroy<EntityTracker> {
public:
    std::unordered_set<Entity> entities;  ///< Those destroyed in play stay listed.
    /// The shapes of the meshes that are used at their own size. Each body has its own filter and material.
    std::unordered_map<std::shared_ptr<const Mesh>, SharedShape> meshColliderDic;

    void RegisterEntity(Entity entity) { entities.insert(entity); }
    static void DestroyAllTrackedEntities();

    /// Has the entity destroyed as the step ends. Does nothing for one that is gone.
    static void Condemn(Entity entity);
};

}  // namespace Corvane::Tumbra2
