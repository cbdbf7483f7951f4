#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;

namespace Corvane::Engine {

/// Bullet's own search between two boxes reports only what overlaps, and keeps it while the boxes stay put: two crates
/// that stand side by side touch where they last met, at one edge, and a blow to the one passes to the other through
/// that edge and throws both up. Two faced shapes meet through their twins instead, clipped face against face at every
/// step, so that they touch across the whole face that they share.
class PairContacts {
public:
    /// For as long as the dispatcher lives; after the configuration has made its own.
    void RegisterWith(btCollisionDispatcher& dispatcher);

private:
    /// Between two faced shapes; Bullet's own search for any other pair of these types.
    struct Create final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;

        btCollisionAlgorithmCreateFunc* otherwise = nullptr;
    };

    Create _creates[4];  ///< Box and box, hull and box, box and hull, hull and hull.
};

}  // namespace Corvane::Engine
