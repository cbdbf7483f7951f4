#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A board that runs through its way path, and so throws whatever rests on it.
class JumpBoard final : public TriggerExecutor {
public:
    Ref<Item> wayPathItem;
    bool isJumping = false;

    JumpBoard() : TriggerExecutor({.stay = true, .layers = {CollisionLayer::Player, CollisionLayer::RigidBody}}) {}

    static void Describe(Contract<JumpBoard>& contract);

private:
    void Start() override;
    void ExecuteOnTriggerStay(const TriggerEvent& event) override;
    void JumpEnd();
};

/// A volume that throws what enters it along its up axis.
class JumpBox final : public TriggerExecutor {
public:
    enum class AddForceType { AddForce, AddVelocity, SetVelocity };

    AddForceType addForceType = AddForceType::AddForce;
    float value = 0;

    JumpBox() : TriggerExecutor({.enter = true, .layers = {CollisionLayer::Player, CollisionLayer::RigidBody}}) {}

    static void Describe(Contract<JumpBox>& contract);
    friend void Describe(EnumContract<AddForceType>& contract)
    {
        contract.Values({"AddForce", "AddVelocity", "SetVelocity"});
    }

private:
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    Vector3 Thrown(Vector3 velocity, float inverseMass) const;
};

}  // namespace Corvane::Tumbra2
