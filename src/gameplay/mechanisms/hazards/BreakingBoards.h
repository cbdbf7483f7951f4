#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A board that drops half a second after a rigid body lands on it.
class FallDownBoard final : public CollisionExecutor {
    void Start() override;
    void ExecuteOnCollisionEnter(const CollisionEvent& event) override;
    Task<> FallAfterDelay();

    bool _isFallDown = false;
};

/// A zone under a sprung board. When a load presses the board down into it, the board's joint breaks.
class FragileBoard final : public TriggerExecutor {
public:
    Ref<Item> jointItem;
    Ref<Item> boardItem;
    bool isBreak = false;
    bool startCheck = false;

    FragileBoard() : TriggerExecutor({.enter = true, .layers = {CollisionLayer::RigidBody}}) {}

    static void Describe(Contract<FragileBoard>& contract);

private:
    void Start() override;
    void OnDisable() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
};

}  // namespace Corvane::Tumbra2
