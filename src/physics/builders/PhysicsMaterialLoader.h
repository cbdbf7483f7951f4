#pragma once

#include "framework/Singleton.h"
#include "physics/records/SurfaceParameters.h"

namespace Corvane::Tumbra2 {

/// The tables of surfaces and of collision layers. Bodies, triggers and queries all need it.
class PhysicsMaterialLoader final : public Singleton<PhysicsMaterialLoader> {
public:
    PhysicsMaterialParameters wooden, stone, paper, ice, steel, rubber, balloon, sticky, sponge;
    CollisionFilterParameters player, rigidBody, machinery, staticRoad, stopper, raycast, none, withoutPlayer,
        onlyPlayer;
    CategorySet trigger;

    static void Describe(Contract<PhysicsMaterialLoader>& contract);

    const PhysicsMaterialParameters& GetMaterialParameters(PhysicsMaterialType physicsMaterialType) const;
    const CollisionFilterParameters& GetCollisionFilter(CollisionLayer collisionLayer) const;
    /// For a volume that notices these layers, and always the layer `None`.
    CollisionFilterParameters GetTriggerCollisionFilter(bool withPlayer, bool withRigidBody, bool withMachinery,
                                                        bool withStaticRoad, bool withStopper, bool withWithoutPlayer,
                                                        bool withOnlyPlayer, bool withNone) const;

    static void MergePhysicsCategoryTags(CategorySet& origin, CategorySet needMerge) { origin.mask |= needMerge.mask; }
};

}  // namespace Corvane::Tumbra2
