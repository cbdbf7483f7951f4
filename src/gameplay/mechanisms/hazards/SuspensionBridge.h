#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A rope bridge of eight planks that parts in the middle under a heavy body, or near an explosion.
class SuspensionBridge final : public Behaviour {
public:
    Ref<Item> jointItem;                     ///< Holds the middle.
    std::array<Ref<SceneObject>, 8> planks;  ///< From end A to end B.
    /// The points that each half's ropes run through, from its post to the middle.
    std::array<Ref<SceneObject>, 10> jointsA, jointsB;
    Ref<SceneObject> sweepA, sweepB;  ///< The ropes.
    bool isBreak = false;

    void ExecuteOnCollisionEnter(const CollisionEvent& event);

    static void Describe(Contract<SuspensionBridge>& contract);

private:
    void Start() override;
    void Update() override { SyncJoint(); }
    void OnTntExploded(Vector3 position);
    void BreakJoint();
    void SyncJoint();
};

/// One plank. It tells its bridge what lands on it.
class SuspensionBridgeChild final : public CollisionExecutor {
public:
    Ref<SuspensionBridge> suspensionBridge;

    static void Describe(Contract<SuspensionBridgeChild>& contract);

private:
    void ExecuteOnCollisionEnter(const CollisionEvent& event) override
    {
        suspensionBridge->ExecuteOnCollisionEnter(event);
    }
};

}  // namespace Corvane::Tumbra2
